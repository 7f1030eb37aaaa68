<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Db;

interface DbInterface
{
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function findOne(string $from, $filters = null, array $fields = [], array $options = []);
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function find(string $from, $filters = null, array $fields = [], array $options = []);
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function select(string $from, $filters = null, array $fields = [], array $options = []);
    /** @return mixed */
    public function insert(string $from, array $fields = []);
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function update(string $from, $filters = null, array $fields = []);
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function delete(string $from, $filters = null);
    /** @param mixed $filters */
    public function count(string $from, $filters = null): int;
}
