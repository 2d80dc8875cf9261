// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as Lighthouse, the web's own auditor, judges it as it loads and
// starts, on a computer and on a phone (its mobile preset says it runs on
// Android, where the toolkit brings its own input): accessibility and best
// practices 1.00. Its performance score is the benchmark's (scripts/web.sh
// --bench), not a test's.
import assert from "node:assert/strict";
import { test } from "node:test";
import { startServer } from "../../packaging/web/serve.mjs";
import { audit, failedAudits } from "./lighthouse_audit.mjs";
import { pageFolder } from "./program_page.mjs";

const categories = ["accessibility", "best-practices"];

for (const preset of ["desktop", "mobile"]) {
  test(`Lighthouse's ${preset} preset scores accessibility and best practices 1.00`, async () => {
    const { server, url } = await startServer(pageFolder);
    try {
      const report = await audit(url, preset, categories);
      assert.equal(report.runtimeError, undefined, report.runtimeError?.message);
      for (const category of categories) {
        assert.deepEqual(failedAudits(report, category), [], `${category} fails`);
        assert.equal(report.categories[category].score, 1, category);
      }
    } finally {
      server.close();
    }
  });
}
