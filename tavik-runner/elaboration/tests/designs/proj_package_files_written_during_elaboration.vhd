-- A package's files opened for writing take writes while the design elaborates: a memory image
-- traces itself to one of them and closes it, and both are read back at the end.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
library mem_lib;
use mem_lib.log_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk        : std_ulogic := '0';
  signal addr       : natural range 0 to 3 := 0;
  signal boot, data : natural;
begin
  u_boot : entity mem_lib.rom
    generic map (NAME => "boot", WORDS => 4)
    port map (clk => clk, addr => addr, data => boot);

  u_data : entity mem_lib.rom
    generic map (NAME => "data", WORDS => 16, LAST => true)
    port map (clk => clk, addr => addr, data => data);

  process
    procedure echo(name : string) is
      file f     : text;
      variable l : line;
    begin
      file_open(f, name, read_mode);
      while not endfile(f) loop
        readline(f, l);
        write(output, name & ": " & l.all & LF);
      end loop;
      file_close(f);
    end procedure;
  begin
    for i in 0 to 2 loop
      addr <= i;
      clk  <= '1';
      wait for 5 ns;
      clk  <= '0';
      wait for 5 ns;
    end loop;
    log("boot " & integer'image(boot) & " data " & integer'image(data) & " of " & integer'image(IMAGES));
    file_close(log_f);
    echo("images.trace");
    echo("run.log");
    wait;
  end process;
end architecture sim;
