library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type op_t is (NOP, LOAD, STORE);
  type ev_t is record
    op  : op_t;
    at  : time;
    amp : real;
    bits: std_logic_vector(0 to 2);
    none: std_logic_vector(1 to 0);
  end record;
  type evs_t is array (positive range <>) of ev_t;
  signal sel : natural range 0 to 2 := 0;
  signal e : ev_t;
  signal hist : evs_t(1 to 3) := (others => (NOP, 0 ns, 0.0, "000", ""));
begin
  with sel select e <=
    (LOAD, 5 ns, 1.5, "1Z0", "") after 1 ns when 1,
    (op => STORE, at => 7 ns, amp => -2.25, bits => (others => 'H'), none => (others => '0')) when 2,
    (NOP, 0 ns, 0.0, "000", "") when others;
  hist <= hist(2 to 3) & e when e'event;
  process begin
    wait for 2 ns; sel <= 1;
    wait for 3 ns; sel <= 2;
    wait for 3 ns; sel <= 0;
    wait for 3 ns;
    for k in hist'range loop
      report op_t'image(hist(k).op) & " " & time'image(hist(k).at) & " " & real'image(hist(k).amp) & " " & to_string(hist(k).bits);
    end loop;
    assert hist(2) = (STORE, 7 ns, -2.25, "HHH", "") report "hist2" severity error;
    wait;
  end process;
end architecture;
