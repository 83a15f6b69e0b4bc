-- Aggregates with others take the bounds of a slice target.
entity tb is end;
architecture sim of tb is
  type entry_t is record key : natural; val : integer; end record;
  type table_t is array (natural range <>) of entry_t;
  type int_arr is array (natural range <>) of integer;
  signal t : table_t(0 to 3) := (others => (0, 0));
  signal v : bit_vector(0 to 7);
begin
  process
    variable tv : table_t(0 to 3);
    variable iv : int_arr(0 to 5) := (others => 0);
    variable lo : natural := 2;
  begin
    iv(1 to 2) := (others => 5);
    iv(lo + 1 to lo + 3) := (others => 7);
    iv(0 to 1) := (0 => 1, others => 2);
    for i in iv'range loop
      report "iv(" & integer'image(i) & ") = " & integer'image(iv(i));
    end loop;
    tv(1 to 2) := (others => (key => 9, val => 9));
    report integer'image(tv(1).val) & " " & integer'image(tv(3).val);
    v(2 to 5) <= (others => '1');
    wait for 0 ns;
    report to_string(v);
    t(1 to 2) <= (others => (9, 9));
    wait for 0 ns;
    report integer'image(t(1).val + t(2).key + t(3).val);
    wait;
  end process;
end;
