library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package glob_pkg is
  signal irq_line : std_logic := '0';
  type cfg_t is record
    width : positive;
    limit : natural;
    name : string(1 to 3);
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.glob_pkg.all;
entity timer is
  generic (CFG : cfg_t; PRESCALE : positive := CFG.width * 2);
  port (clk, rst : in std_logic; expired : out std_logic);
begin
  assert CFG.limit < 2 ** CFG.width report "limit too large for " & CFG.name severity failure;
end entity;
architecture rtl of timer is
  signal cnt : unsigned(CFG.width - 1 downto 0) := (others => '0');
  signal pre : natural range 0 to PRESCALE - 1 := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      expired <= '0';
      if rst = '1' then cnt <= (others => '0'); pre <= 0;
      elsif pre = PRESCALE - 1 then
        pre <= 0;
        if cnt = CFG.limit then cnt <= (others => '0'); expired <= '1';
        else cnt <= cnt + 1; end if;
      else pre <= pre + 1; end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.glob_pkg.all;
entity timer_bank is
  generic (N : positive := 3);
  port (clk, rst : in std_logic; exp : out std_logic_vector(N - 1 downto 0));
end entity;
architecture rtl of timer_bank is
begin
  g : for i in 0 to N - 1 generate
    constant C : cfg_t := (width => 4 + i, limit => 5 + 3 * i, name => "t" & character'val(character'pos('0') + i) & "_");
  begin
    u : entity work.timer generic map (CFG => C) port map (clk, rst, exp(i));
  end generate;
  irq_line <= '1' when exp /= (exp'range => '0') else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.glob_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal exp : std_logic_vector(2 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.timer_bank port map (clk, rst, exp);

  process
    alias cnt1 is <<signal .tb.dut.g(1).u.cnt : unsigned(4 downto 0)>>;
    alias pre2 is <<signal dut.g(2).u.pre : natural range 0 to 11>>;
    constant c0 : cfg_t := <<constant .tb.dut.g(0).C : cfg_t>>;
    variable counts : integer_vector(0 to 2) := (others => 0);
    variable irqs : natural := 0;
    variable maxc : natural := 0;
  begin
    report "c0 " & c0.name & " width " & integer'image(c0.width) & " limit " & integer'image(c0.limit);
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to 3000 loop
      wait until rising_edge(clk);
      for k in 0 to 2 loop
        if exp(k) = '1' then counts(k) := counts(k) + 1; end if;
      end loop;
      if irq_line = '1' then irqs := irqs + 1; end if;
      if to_integer(cnt1) > maxc then maxc := to_integer(cnt1); end if;
      if i = 1000 then
        cnt1 <= force to_unsigned(20, 5);
      elsif i = 1100 then
        cnt1 <= release;
      end if;
      if i = 1050 then
        report "forced cnt1 = " & integer'image(to_integer(cnt1)) & " pre2 = " & integer'image(pre2);
      end if;
    end loop;
    report "expiries " & integer'image(counts(0)) & " " & integer'image(counts(1)) & " " & integer'image(counts(2))
      & " irq cycles " & integer'image(irqs) & " max cnt1 " & integer'image(maxc);
    stop <= true;
    wait;
  end process;
end architecture;
