library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type int_vec is array (natural range <>) of integer;
  function maximum_of(v : int_vec) return integer is
    variable m : integer := integer'low;
  begin
    for i in v'range loop
      if v(i) > m then
        m := v(i);
      end if;
    end loop;
    return m;
  end function;

  type int_arr is array (natural range <>) of integer;
  -- an element resolution: each element resolves on its own
  subtype max_arr is (maximum_of) int_arr;
  subtype rv is (resolved) std_ulogic_vector;
  type pair is record
    a : integer;
    b : integer;
  end record;
  -- a record subtype whose fields carry their own resolution functions
  subtype resolved_pair is (a maximum_of, b maximum_of) pair;

  signal m : max_arr(0 to 2) := (others => 0);
  signal r : rv(3 downto 0) := (others => 'Z');
  signal p : resolved_pair := (0, 0);
begin
  d1 : process
  begin
    m <= (1, 5, 3);
    r <= "1Z0Z";
    p <= (4, 1);
    wait;
  end process;

  d2 : process
  begin
    m <= (2, 4, 3);
    r <= "ZZ1L";
    p <= (2, 9);
    wait;
  end process;

  check : process
  begin
    wait for 1 ns;
    assert m = (2, 5, 3) report "element resolution";
    assert r = "1ZXL" report "resolved elements " & to_string(r);
    assert p = (4, 9) report "field resolution";
    assert std_logic_vector(r) = "1ZXL";
    report "resolved " & integer'image(m(0)) & integer'image(m(1)) & integer'image(m(2)) & " " & to_string(r) & " " & integer'image(p.a) & integer'image(p.b);
    report "done";
    wait;
  end process;
end architecture sim;
