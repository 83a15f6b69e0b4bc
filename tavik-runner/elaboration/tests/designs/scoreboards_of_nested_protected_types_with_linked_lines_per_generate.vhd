library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
package sb_pkg is
  type stats_t is protected
    procedure add(v : integer);
    impure function mean return integer;
    impure function count return natural;
    impure function max_v return integer;
  end protected;
  type scoreboard_t is protected
    procedure set_name(n : string);
    procedure expect(v : std_logic_vector);
    procedure actual(v : std_logic_vector);
    impure function summary return string;
    impure function errors return natural;
  end protected;
end package;
package body sb_pkg is
  type stats_t is protected body
    variable n : natural := 0;
    variable sum : integer := 0;
    variable mx : integer := integer'low;
    procedure add(v : integer) is
    begin
      n := n + 1; sum := sum + v;
      if v > mx then mx := v; end if;
    end procedure;
    impure function mean return integer is
    begin
      if n = 0 then return 0; end if;
      return sum / n;
    end function;
    impure function count return natural is begin return n; end function;
    impure function max_v return integer is begin return mx; end function;
  end protected body;

  type scoreboard_t is protected body
    type item_t;
    type item_ptr is access item_t;
    type item_t is record
      data : line;
      stamp : time;
      next_item : item_ptr;
    end record;
    variable head, tail : item_ptr;
    variable name : line;
    variable errs : natural := 0;
    variable latency : stats_t;
    procedure set_name(n : string) is
    begin
      deallocate(name);
      name := new string'(n);
    end procedure;
    procedure expect(v : std_logic_vector) is
      variable it : item_ptr := new item_t'(data => new string'(to_hstring(v)), stamp => now, next_item => null);
    begin
      if tail = null then head := it; else tail.next_item := it; end if;
      tail := it;
    end procedure;
    procedure actual(v : std_logic_vector) is
      variable it : item_ptr := head;
    begin
      if it = null then
        errs := errs + 1;
        report name.all & ": unexpected " & to_hstring(v) severity error;
        return;
      end if;
      if it.data.all /= to_hstring(v) then
        errs := errs + 1;
        report name.all & ": got " & to_hstring(v) & " expected " & it.data.all severity error;
      end if;
      latency.add((now - it.stamp) / 1 ns);
      head := it.next_item;
      if head = null then tail := null; end if;
      deallocate(it.data);
      deallocate(it);
    end procedure;
    impure function summary return string is
    begin
      return name.all & ": " & integer'image(latency.count) & " checked, " & integer'image(errs) & " errors, mean latency "
        & integer'image(latency.mean) & " ns, max " & integer'image(latency.max_v) & " ns";
    end function;
    impure function errors return natural is begin return errs; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity delay_line is
  generic (DEPTH : positive);
  port (clk : in std_logic; d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
end entity;
architecture rtl of delay_line is
  type sr_t is array (1 to DEPTH) of std_logic_vector(7 downto 0);
  signal sr : sr_t := (others => x"00");
begin
  process (clk) begin
    if rising_edge(clk) then sr <= d & sr(1 to DEPTH - 1); end if;
  end process;
  q <= sr(DEPTH);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal stop : std_logic_vector(0 to 2) := "000";
begin
  clk <= not clk after 5 ns when stop /= "111";
  g : for k in 0 to 2 generate
    shared variable sb : scoreboard_t;
    signal d, q : std_logic_vector(7 downto 0) := x"00";
  begin
    u : entity work.delay_line generic map (DEPTH => k + 2) port map (clk, d, q);
    drive : process
    begin
      sb.set_name("lane" & integer'image(k));
      wait until rising_edge(clk);
      for i in 1 to 200 loop
        d <= std_logic_vector(to_unsigned((i * (k + 5)) mod 256, 8));
        sb.expect(std_logic_vector(to_unsigned((i * (k + 5)) mod 256, 8)));
        wait until rising_edge(clk);
      end loop;
      wait;
    end process;
    check : process
    begin
      wait until rising_edge(clk);
      for i in 1 to k + 2 loop wait until rising_edge(clk); end loop;
      for i in 1 to 200 loop
        wait for 1 ns;
        -- one deliberate corruption in lane 1
        if k = 1 and i = 77 then sb.actual(not q); else sb.actual(q); end if;
        wait until rising_edge(clk);
      end loop;
      report sb.summary;
      stop(k) <= '1';
      wait;
    end process;
  end generate;
end architecture;
