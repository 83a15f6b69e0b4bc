-- A checker package over a formal FIFO package instance takes "=" by a box default and logs through a
-- protected logger shared from a package; each generate lane has its own checker and counts its errors.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
package log_pkg is
  type LogPType is protected
    procedure alert(src : string; msg : string);
    procedure info(src : string; msg : string);
    impure function errors return natural;
    impure function errors_of(src : string) return natural;
  end protected;
  shared variable log : LogPType;
end package;
package body log_pkg is
  type LogPType is protected body
    type src_rec;
    type src_ptr is access src_rec;
    type src_rec is record
      name : line;
      count : natural;
      nxt : src_ptr;
    end record;
    variable sources : src_ptr := null;
    variable total : natural := 0;
    impure function find(src : string) return src_ptr is
      variable p : src_ptr := sources;
    begin
      while p /= null loop
        if p.name.all = src then
          return p;
        end if;
        p := p.nxt;
      end loop;
      sources := new src_rec'(name => new string'(src), count => 0, nxt => sources);
      return sources;
    end function;
    procedure alert(src : string; msg : string) is
      variable p : src_ptr := find(src);
      variable l : line;
    begin
      p.count := p.count + 1;
      total := total + 1;
      write(l, "ERROR   [" & src & "] " & msg & " at ");
      write(l, now);
      writeline(output, l);
    end procedure;
    procedure info(src : string; msg : string) is
      variable l : line;
    begin
      write(l, "INFO    [" & src & "] " & msg);
      writeline(output, l);
    end procedure;
    impure function errors return natural is
    begin
      return total;
    end function;
    impure function errors_of(src : string) return natural is
    begin
      return find(src).count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package fifo_gpkg is
  generic (type T; constant DEPTH : positive);
  type fifo_pt is protected
    procedure put(x : T);
    procedure get(x : out T);
    impure function level return natural;
  end protected;
end package;
package body fifo_gpkg is
  type fifo_pt is protected body
    type mem_t is array (0 to DEPTH - 1) of T;
    variable mem : mem_t;
    variable rd, wr, n : natural := 0;
    procedure put(x : T) is
    begin
      assert n < DEPTH report "fifo overflow" severity error;
      mem(wr) := x;
      wr := (wr + 1) mod DEPTH;
      n := n + 1;
    end procedure;
    procedure get(x : out T) is
    begin
      x := mem(rd);
      rd := (rd + 1) mod DEPTH;
      n := n - 1;
    end procedure;
    impure function level return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.log_pkg.all;
package checker_gpkg is
  generic (
    package fifo_p is new work.fifo_gpkg generic map (<>);
    function "="(a, b : fifo_p.T) return boolean is <>;
    function str(a : fifo_p.T) return string
  );
  use fifo_p.all;
  type checker_pt is protected
    procedure expect(x : T);
    procedure got(name : string; x : T);
  end protected;
end package;
package body checker_gpkg is
  type checker_pt is protected body
    variable q : fifo_pt;
    procedure expect(x : T) is
    begin
      q.put(x);
    end procedure;
    procedure got(name : string; x : T) is
      variable e : T;
    begin
      if q.level = 0 then
        log.alert(name, "unexpected " & str(x));
        return;
      end if;
      q.get(e);
      if not (x = e) then
        log.alert(name, "got " & str(x) & " expected " & str(e));
      end if;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity shifter is
  generic (N : positive; SH : natural);
  port (clk : in std_logic; d : in unsigned(N-1 downto 0); q : out unsigned(N-1 downto 0));
end entity;
architecture rtl of shifter is
begin
  q <= rotate_left(d, SH) when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.log_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal running : boolean := true;
  type u_arr is array (natural range <>) of unsigned(7 downto 0);
  signal d : u_arr(0 to 2) := (others => x"00");
  signal q : u_arr(0 to 2);
  function ustr(u : unsigned) return string is
  begin
    return "0x" & to_hstring(u);
  end function;
  package f8 is new work.fifo_gpkg generic map (T => unsigned(7 downto 0), DEPTH => 8);
  package chk is new work.checker_gpkg generic map (fifo_p => f8, str => ustr);
begin
  clk <= not clk after 4 ns when running;
  g : for i in 0 to 2 generate
    shared variable c : chk.checker_pt;
  begin
    u : entity work.shifter generic map (N => 8, SH => i) port map (clk, d(i), q(i));
    stim : process
    begin
      for k in 1 to 5 loop
        wait until falling_edge(clk);
        d(i) <= to_unsigned(k * 17 + i, 8);
        -- lane 2 expects the wrong rotation on purpose
        c.expect(rotate_left(to_unsigned(k * 17 + i, 8), i mod 2));
        wait until rising_edge(clk);
        wait for 1 ns;
        c.got("lane" & integer'image(i), q(i));
      end loop;
      log.info("lane" & integer'image(i), "done, errors " & to_string(log.errors_of("lane" & integer'image(i))));
      wait;
    end process;
  end generate;

  fin : process
  begin
    wait for 60 ns;
    running <= false;
    log.info("tb", "total errors " & to_string(log.errors));
    assert log.errors = 0 report "test failed with " & to_string(log.errors) & " errors" severity failure;
    wait;
  end process;
end architecture;
