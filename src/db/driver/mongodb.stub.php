<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Db\Driver;

/**
 * The document driver, through the MongoDB library.
 */
class Mongodb implements \Qon\Db\DbInterface
{
    /** @var mixed */
    protected $id = "_id";
    /** @var mixed */
    protected $type = "NOSQL";
    /** @var mixed */
    protected $error = null;
    /** @var mixed */
    protected $client = null;
    /** @var mixed */
    protected $lastInsertId = null;

    /**
     * The identifier field name.
     *
     * @return mixed the identifier field name as stored
     */
    public function getId() {}

    /**
     * The driver type.
     *
     * @return mixed the driver type as stored
     */
    public function getType() {}

    /**
     * The client object.
     *
     * @return mixed the client object as stored
     */
    public function getClient() {}

    /**
     * The identifier of the last document written.
     *
     * @return mixed the identifier of the last document written as stored
     */
    public function getLastInsertId() {}

    /**
     * Connects through the MongoDB library.
     *
     * @param string $dsn the connection string
     * @param string|null $dbname the database name
     * @param array $options the client's options
     */
    public function __construct(string $dsn, ?string $dbname = null, array $options = []) {}

    /**
     * An ObjectID made from its text.
     *
     * @param string $id the identifier text
     * @return mixed the ObjectID
     */
    public function getIdValue(string $id) {}

    /**
     * A date as the database stores it, or as a model holds it.
     *
     * @param mixed $value the date (null for now)
     * @param mixed $model whether the model's form is wanted
     * @return mixed the date
     */
    public function getDateTime($value = null, $model = false) {}

    /**
     * The first matching row.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $options the query options ("order", "limit", "skip",
     *   "group", ...)
     * @param array $fields the fields to read
     * @return mixed a Qon\Arr holding the row, or false
     */
    public function findOne(string $from, $filters = [], array $options = [], array $fields = []) {}

    /**
     * All matching rows.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $options the query options
     * @param array $fields the fields to read
     * @return mixed a Qon\Arr holding the list of rows
     */
    public function find(string $from, $filters = [], array $options = [], array $fields = []) {}

    /**
     * The number of matching rows.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @return int the count
     */
    public function count(string $from, $filters = []): int {}

    /**
     * Runs a query.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $options the query options
     * @param array $fields the fields to read
     * @return mixed the list of documents as arrays
     */
    public function select(string $from, $filters = [], array $options = [], array $fields = []) {}

    /**
     * Writes one document.
     *
     * @param string $from the table or collection (null as "")
     * @param array $fields field => value
     * @return mixed whether it was written
     */
    public function insert(string $from, array $fields = []) {}

    /**
     * Sets fields on every matching document.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter (booleans and objects are refused)
     * @param array $fields field => value
     * @return mixed whether it succeeded
     */
    public function update(string $from, $filters = [], array $fields = []) {}

    /**
     * Removes every matching document.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter (booleans and objects are refused)
     * @return mixed whether it succeeded
     */
    public function delete(string $from, $filters = []) {}

    /**
     * The error of the last failed operation.
     *
     * @return mixed its message, or null
     */
    public function getError() {}
}
