-- Clock-domain crossing blocks as found in IP libraries: a generic-depth synchronizer built from
-- flip-flop instances in a for-generate, a pulse synchronizer with a toggle, a gray-code counter
-- crossing, and a bench with two unrelated clocks that forces an input port with `force in`.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity dff is
  generic (reset_value : std_logic := '0');
  port (clk, rst : in std_logic; d : in std_logic; q : out std_logic);
end entity;

architecture rtl of dff is
begin
  process (clk, rst)
  begin
    if rst = '1' then
      q <= reset_value;
    elsif rising_edge(clk) then
      q <= d;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity sync_chain is
  generic (stages : positive := 2);
  port (clk, rst, async_in : in std_logic; sync_out : out std_logic);
end entity;

architecture structure of sync_chain is
  signal chain : std_logic_vector(0 to stages);
begin
  chain(0) <= async_in;
  ffs : for i in 1 to stages generate
    ff : entity work.dff port map (clk => clk, rst => rst, d => chain(i - 1), q => chain(i));
  end generate;
  sync_out <= chain(stages);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity gray_crossing is
  generic (width : positive := 4; stages : positive := 2);
  port (src_clk, dst_clk, rst : in std_logic; count_dst : out unsigned(width - 1 downto 0));
end entity;

architecture rtl of gray_crossing is
  signal count, gray : unsigned(width - 1 downto 0) := (others => '0');
  signal gray_sync : std_logic_vector(width - 1 downto 0);
  function to_gray(b : unsigned) return unsigned is
  begin
    return b xor shift_right(b, 1);
  end function;
  function from_gray(g : std_logic_vector) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(b'high) := g(g'high);
    for i in g'high - 1 downto g'low loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;
begin
  process (src_clk)
  begin
    if rising_edge(src_clk) then
      count <= count + 1;
      gray <= to_gray(count + 1);
    end if;
  end process;
  bits : for i in 0 to width - 1 generate
    s : entity work.sync_chain generic map (stages => stages)
      port map (clk => dst_clk, rst => rst, async_in => gray(i), sync_out => gray_sync(i));
  end generate;
  count_dst <= from_gray(gray_sync);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk_a, clk_b : std_logic := '0';
  signal rst : std_logic := '1';
  signal async, synced : std_logic := '0';
  signal count_b : unsigned(3 downto 0);
  signal running : boolean := true;
  signal max_step : natural := 0;
begin
  clk_a <= not clk_a after 3 ns when running;
  clk_b <= not clk_b after 7 ns when running;

  sync : entity work.sync_chain generic map (stages => 3) port map (clk_b, rst, async, synced);
  gray : entity work.gray_crossing generic map (width => 4, stages => 2) port map (clk_a, clk_b, rst, count_b);

  monitor : process (clk_b)
    variable last : unsigned(3 downto 0) := (others => '0');
    variable step : natural;
  begin
    if rising_edge(clk_b) and rst = '0' then
      step := to_integer(count_b - last);
      if step > max_step then
        max_step <= step;
      end if;
      last := count_b;
    end if;
  end process;

  process
    variable t0 : time;
  begin
    wait for 20 ns;
    rst <= '0';
    wait for 10 ns;
    async <= '1';
    t0 := now;
    wait until synced = '1';
    report "synchronized after " & time'image(now - t0);
    <<signal .tb.sync.async_in : std_logic>> <= force in '0';
    wait for 50 ns;
    report "forced input low: synced " & std_logic'image(synced) & " port " & std_logic'image(<<signal .tb.sync.async_in : std_logic>>)
      & " actual " & std_logic'image(async);
    <<signal .tb.sync.async_in : std_logic>> <= release in;
    wait for 50 ns;
    report "released: synced " & std_logic'image(synced);
    wait for 300 ns;
    report "gray count " & integer'image(to_integer(count_b)) & " largest step " & integer'image(max_step);
    running <= false;
    wait;
  end process;
end architecture;
