library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package log_pkg is
  file log_file : text open write_mode is "sim.log";
  procedure log(msg : string);
end package;

package body log_pkg is
  procedure log(msg : string) is
    variable l : line;
  begin
    write(l, now, right, 12);
    write(l, string'(" | "));
    write(l, msg);
    writeline(log_file, l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity bank is
  generic (ID : natural; FILE_PREFIX : string := "bank");
  port (clk : in std_logic; addr : in unsigned(1 downto 0); q : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of bank is
  type mem_t is array (0 to 3) of std_logic_vector(7 downto 0);
  impure function fill(fname : string) return mem_t is
    file fw : text open write_mode is fname;
    variable l : line;
    variable m : mem_t;
  begin
    for i in mem_t'range loop
      hwrite(l, std_logic_vector(to_unsigned(ID * 16 + i, 8)));
      writeline(fw, l);
    end loop;
    file_close(fw);
    file_open(fw, fname, read_mode);
    for i in mem_t'range loop
      readline(fw, l);
      hread(l, m(i));
    end loop;
    file_close(fw);
    return m;
  end function;
  signal mem : mem_t := fill(FILE_PREFIX & integer'image(ID) & ".hex");
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= mem(to_integer(addr));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.log_pkg.all;

entity tb is
  generic (NB : positive := 3);
end entity;

architecture sim of tb is
  type q_arr is array (0 to NB - 1) of std_logic_vector(7 downto 0);
  signal q : q_arr;
  signal clk : std_logic := '0';
  signal addr : unsigned(1 downto 0) := "00";
begin
  g : for i in 0 to NB - 1 generate
    b : entity work.bank generic map (ID => i) port map (clk, addr, q(i));
  end generate;

  process
    variable l : line;
    file rf : text;
  begin
    for a in 0 to 3 loop
      addr <= to_unsigned(a, 2);
      clk <= '1'; wait for 5 ns;
      clk <= '0'; wait for 5 ns;
      for i in 0 to NB - 1 loop
        log("bank " & integer'image(i) & " addr " & integer'image(a) & " = " & to_hstring(q(i)));
      end loop;
    end loop;
    write(l, string'("to stdout: "));
    hwrite(l, q(NB - 1));
    writeline(output, l);
    file_close(log_file);
    file_open(rf, "sim.log", read_mode);
    while not endfile(rf) loop
      readline(rf, l);
      writeline(output, l);
    end loop;
    wait;
  end process;
end architecture;
