<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Db\Driver;

class Pdo implements \Qon\Db\DbInterface
{
    /** @var mixed */
    protected $id = "id";
    /** @var mixed */
    protected $type = "SQL";
    /** @var mixed */
    protected $error = null;
    /** @var mixed */
    protected $client = null;
    /** @var mixed */
    protected $driverName = null;
    /** @var mixed */
    protected $identifier = "\"%s\"";

    /** @return mixed */
    public function getId() {}
    /** @return mixed */
    public function getType() {}
    /** @return mixed */
    public function getClient() {}
    /** @return mixed */
    public function getDriverName() {}
    public function __construct(string $dsn, ?string $user = null, ?string $password = null, array $options = []) {}
    /**
     * @param mixed $id
     * @return mixed
     */
    public function getIdValue($id) {}
    /**
     * @param mixed $value
     * @param mixed $model
     * @return mixed
     */
    public function getDateTime($value = null, $model = false) {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function findOne(string $from, $filters = [], array $options = [], array $fields = []) {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function find(string $from, $filters = [], array $options = [], array $fields = []) {}
    /** @param mixed $filters */
    public function count(string $from, $filters = []): int {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    protected function where($filters = [], array $values = [], array $options = []) {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function select(string $from, $filters = [], array $options = [], array $fields = []) {}
    /** @return mixed */
    public function insert(string $from, array $fields = []) {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function update(string $from, $filters = [], array $fields = []) {}
    /**
     * @param mixed $filters
     * @return mixed
     */
    public function delete(string $from, $filters = []) {}
    /**
     * @param mixed $obj
     * @return mixed
     */
    public function query(string $sql, array $values = [], $obj = null) {}
    /** @return mixed */
    public function getLastInsertId() {}
    /** @return mixed */
    public function getError() {}
}
