-- Aggregates of values of a generic type inside the entity that declares the type: positional, named,
-- others and record aggregates, in statements and in the initial values of constants, variables and
-- signals; `v := change(v)` through a generic function; for scalar and array actuals of the type.
entity aggregates is
  generic (type t; v0 : t; v1 : t; function change(x : t) return t);
end entity;

architecture a of aggregates is
  type arr is array (0 to 1) of t;
  type rec is record first : t; second : t; end record;
  constant c : arr := (v0, v1);
  signal s : arr := (others => v0);
  signal q : rec := (first => v1, second => v0);
begin
  process
    constant k : t := v0;
    variable r : rec := (second => v1, first => v0);
    variable w : arr := (1 => v0, 0 => v1);
    variable x : arr;
    variable v : t := v0;
  begin
    x := (v0, v1);
    assert x(0) = v0 and x(1) = v1 report "positional" severity error;
    x := (others => v1);
    assert x(0) = v1 and x(1) = v1 report "others" severity error;
    x := (1 => v0, 0 => v1);
    assert x(1) = v0 and x(0) = v1 report "named" severity error;
    r := (first => v1, second => v0);
    assert r.first = v1 and r.second = v0 report "record" severity error;
    assert k = v0 and c(1) = v1 and s(0) = v0 and s(1) = v0 report "constants" severity error;
    assert q.first = v1 and w(1) = v0 and w(0) = v1 report "initial values" severity error;
    v := change(v);
    assert v = v1 report "change" severity error;
    v := change(change(v));
    s <= (v, v0);
    wait for 1 ns;
    assert s(0) = change(change(v1)) and s(1) = v0 report "signal" severity error;
    report "done";
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
  function next_int(x : integer) return integer is
  begin
    return x + 1;
  end function;
begin
  i : entity work.aggregates generic map (t => integer, v0 => 3, v1 => 4, change => next_int);
  b : entity work.aggregates generic map (t => bit_vector(3 downto 0), v0 => "0011", v1 => "1100",
                                          change => "not");
end architecture;
