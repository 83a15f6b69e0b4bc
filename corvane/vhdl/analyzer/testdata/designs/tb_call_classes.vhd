library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use std.textio.all;
package call_bfm_pkg is
  type bus_t is record addr : std_logic_vector(7 downto 0); data : std_logic_vector(7 downto 0); we : std_logic; end record;
  procedure wait_clocks (signal clk : in std_logic; n : natural);
  procedure write_bus (signal clk : in std_logic; signal b : out bus_t; addr, data : std_logic_vector(7 downto 0));
  procedure log (variable l : inout line; msg : string);
  type counter_t is protected
    procedure incr (by : integer := 1);
    impure function value return integer;
    procedure get (variable v : out integer);
  end protected;
end;
package body call_bfm_pkg is
  procedure wait_clocks (signal clk : in std_logic; n : natural) is
  begin for i in 1 to n loop wait until rising_edge(clk); end loop; end;
  procedure write_bus (signal clk : in std_logic; signal b : out bus_t; addr, data : std_logic_vector(7 downto 0)) is
  begin
    b.addr <= addr; b.data <= data; b.we <= '1';
    wait_clocks(clk, 1);
    b.we <= '0';
  end;
  procedure log (variable l : inout line; msg : string) is
  begin write(l, msg); writeline(output, l); end;
  type counter_t is protected body
    variable count : integer := 0;
    procedure incr (by : integer := 1) is begin count := count + by; end;
    impure function value return integer is begin return count; end;
    procedure get (variable v : out integer) is begin v := count; end;
  end protected body;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use std.textio.all; use work.call_bfm_pkg.all;
entity tb_call_classes is end;
architecture sim of tb_call_classes is
  signal clk : std_logic := '0';
  signal b : bus_t;
  signal bv : std_logic_vector(7 downto 0);
  shared variable cnt : counter_t;
  alias clk_a is clk;
  file results : text open write_mode is "results.txt";
begin
  clk <= not clk after 5 ns;
  process
    variable l : line;
    variable v : integer;
    variable good : boolean;
    variable rd : std_logic_vector(7 downto 0);
    file f : text;
    variable st : file_open_status;
  begin
    wait_clocks(clk_a, 2);
    write_bus(clk, b, x"10", std_logic_vector(to_unsigned(5, 8)));
    cnt.incr; cnt.incr(2); cnt.get(v);
    log(l, "count " & integer'image(cnt.value));
    file_open(st, f, "in.txt", read_mode);
    if st = open_ok then
      while not endfile(f) loop
        readline(f, l); hread(l, rd, good);
      end loop;
      file_close(f);
    end if;
    write(l, string'("done")); writeline(results, l);
    std.env.stop(0);
    wait;
  end process;
end;
