library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
library vlib;
use vlib.alertlog_pkg.all;
use vlib.strutil_pkg.all;

entity checker is
  generic (NAME : string; PARENT : id_t);
  port (clk : in std_logic; value : in integer);
end entity;

architecture a of checker is
  constant my_id : id_t := alog.new_id(NAME, PARENT);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if value mod 4 = 3 then
        alert(my_id, "value " & integer'image(value) & " ends in 3 (mod 4)");
      elsif value mod 4 = 1 then
        alert(my_id, "odd value " & justify(to_string(value), right, 5), WARNING);
      else
        log(my_id, "value " & pad_left(integer'image(value), 4, '0'));
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
library vlib;
use vlib.alertlog_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant top_id : id_t := alog.new_id("bench");
  signal clk : std_logic := '0';
  signal v : integer := 0;
  signal clk_late : std_logic;
begin
  clk <= not clk after 5 ns;
  c1 : entity work.checker generic map ("even", top_id) port map (clk, v);
  clk_late <= clk after 1 ns;
  c2 : entity work.checker generic map ("shifted", top_id) port map (clk_late, v + 2);

  process
  begin
    alog.set_stop_count(ERROR, 3);
    alog.set_stop_count(WARNING, 0);
    for i in 0 to 20 loop
      v <= i;
      wait until rising_edge(clk);
    end loop;
    end_of_test("never reached");
    wait;
  end process;
end architecture;
