-- A package writes a parameter file through a file it declares for writing and flushes it while the
-- design elaborates; a second package reads the parameters back into its constants, which size the DUT.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package param_writer is
  file params_f : text open write_mode is "params_flushed.txt";
  impure function emit_params return boolean;
  constant PARAMS_WRITTEN : boolean;
end package;

package body param_writer is
  impure function emit_params return boolean is
    variable l : line;
  begin
    write(l, string'("width 6"));
    writeline(params_f, l);
    write(l, string'("limit 40"));
    writeline(params_f, l);
    flush(params_f);
    return true;
  end function;
  constant PARAMS_WRITTEN : boolean := emit_params;
end package body;

use std.textio.all;
use work.param_writer.all;

package params is
  impure function param(key : string) return integer;
  constant WIDTH : positive;
  constant LIMIT : natural;
end package;

package body params is
  impure function param(key : string) return integer is
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable name : string(1 to 5);
    variable value : integer;
  begin
    assert PARAMS_WRITTEN severity failure;
    file_open(st, f, "params_flushed.txt", read_mode);
    assert st = open_ok report "params: " & file_open_status'image(st) severity failure;
    while not endfile(f) loop
      readline(f, l);
      read(l, name);
      read(l, value);
      if name = key then
        return value;
      end if;
    end loop;
    report "params: no " & key severity failure;
    return 0;
  end function;
  constant WIDTH : positive := param("width");
  constant LIMIT : natural := param("limit");
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.params.all;

entity tb is end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal count : unsigned(WIDTH - 1 downto 0) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  count <= count + 1 when rising_edge(clk);

  process
  begin
    report "width " & integer'image(WIDTH) & ", limit " & integer'image(LIMIT);
    wait until count = LIMIT;
    report "count reached " & to_hstring(count) & " at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
