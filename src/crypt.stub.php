<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Crypt
{
    /** @var mixed */
    protected $key = null;
    /** @var mixed */
    protected $cipher = "aes-256";
    /** @var mixed */
    protected $mode = "cbc";
    /** @var mixed */
    protected $block = 16;

    /**
     * @param mixed $key
     * @return mixed
     */
    public function setKey($key) {}
    /**
     * @param mixed $cipher
     * @return mixed
     */
    public function setCipher($cipher) {}
    /**
     * @param mixed $mode
     * @return mixed
     */
    public function setMode($mode) {}
    /**
     * @param mixed $block
     * @return mixed
     */
    public function setBlock($block) {}
    public function __construct(?string $key = null) {}
    /** @return mixed */
    public function encrypt(string $text) {}
    /** @return mixed */
    protected function generateInputVector() {}
    /** @return mixed */
    protected function doEncrypt(string $value, string $iv) {}
    /** @return mixed */
    public function decrypt(string $text) {}
    /** @return mixed */
    protected function doDecrypt(string $value, string $iv) {}
    /** @return mixed */
    protected function getJsonPayload(string $text) {}
    /** @return mixed */
    protected function hash(string $value) {}
    /** @return mixed */
    protected function addPadding(string $value) {}
    /** @return mixed */
    protected function stripPadding(string $value) {}
    /** @return mixed */
    protected function paddingIsValid(int $pad, string $value) {}
    /** @return mixed */
    protected function invalidPayload(array $data) {}
    /** @return mixed */
    protected function getIvSize() {}
}
