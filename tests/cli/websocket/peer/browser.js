// Headless Chromium's own WebSocket against the framework's echo server
// (tests/include/websocket.inc), from a page served on loopback: a message
// and its echo, then a close started by the server ("close me") and one
// started by the page. Prints what onclose reported, one line each.
//   node browser.js ws://127.0.0.1:PORT   (QON_NPM, QON_CHROMIUM in the environment)
const http = require("http");
const puppeteer = require(process.env.QON_NPM + "/node_modules/puppeteer-core");

(async () => {
    const url = process.argv[2];
    const site = http.createServer((req, res) => {
        res.writeHead(200, { "Content-Type": "text/html" });
        res.end("<!doctype html><title>ws</title>");
    });
    await new Promise((ok) => site.listen(0, "127.0.0.1", ok));
    const browser = await puppeteer.launch({
        executablePath: process.env.QON_CHROMIUM,
        headless: true,
        args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-dev-shm-usage"],
    });
    try {
        const page = await browser.newPage();
        await page.goto("http://127.0.0.1:" + site.address().port + "/", { waitUntil: "load" });
        const results = await page.evaluate(async (url) => {
            const run = (path, start) =>
                new Promise((resolve) => {
                    const ws = new WebSocket(url + path);
                    const seen = [];
                    const timer = setTimeout(() => resolve("no close event"), 10000);
                    ws.onopen = () => ws.send("hello");
                    ws.onmessage = async (e) => {
                        seen.push(typeof e.data === "string" ? e.data : await e.data.text());
                        start(ws);
                    };
                    ws.onclose = (e) => {
                        clearTimeout(timer);
                        resolve(`echo ${seen.join(",")}, code ${e.code}, reason "${e.reason}", wasClean ${e.wasClean}`);
                    };
                });
            return [
                "server closes: " + (await run("/browser-server", (ws) => ws.send("close me"))),
                "browser closes: " + (await run("/browser-page", (ws) => ws.close(4001, "page bye")))
            ];
        }, url);
        for (const line of results) console.log(line);
    } finally {
        await browser.close();
        site.close();
    }
})().catch((e) => {
    console.log("failed: " + e.message);
    process.exit(1);
});
