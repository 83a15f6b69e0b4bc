-- A multiply-accumulate unit with numeric_std.resize and saturation on
-- overflow, behind a delay pipeline whose depth is a generic
-- (array (1 to stages) of unsigned); instances of depth 1, 3 and 6 are
-- compared cycle by cycle.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity delay_pipe is
  generic (stages : positive; W : positive);
  port (clk : in std_logic; d : in unsigned(W - 1 downto 0); q : out unsigned(W - 1 downto 0));
end entity;

architecture rtl of delay_pipe is
  type pipe_t is array (1 to stages) of unsigned(W - 1 downto 0);
  signal p : pipe_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      p <= d & p(1 to stages - 1);
    end if;
  end process;
  q <= p(stages);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mac is
  generic (W : positive := 8; ACC_W : positive := 20);
  port (
    clk, clear, en : in std_logic;
    a, b : in signed(W - 1 downto 0);
    acc : out signed(ACC_W - 1 downto 0);
    saturated : out std_logic);
end entity;

architecture rtl of mac is
  constant MAX : signed(ACC_W - 1 downto 0) := '0' & (ACC_W - 2 downto 0 => '1');
  constant MIN : signed(ACC_W - 1 downto 0) := not MAX;
  signal r : signed(ACC_W - 1 downto 0) := (others => '0');
begin
  acc <= r;
  process (clk)
    variable wide : signed(ACC_W downto 0);
  begin
    if rising_edge(clk) then
      if clear = '1' then
        r <= (others => '0');
        saturated <= '0';
      elsif en = '1' then
        wide := resize(r, ACC_W + 1) + resize(a * b, ACC_W + 1);
        if wide > resize(MAX, ACC_W + 1) then
          r <= MAX;
          saturated <= '1';
        elsif wide < resize(MIN, ACC_W + 1) then
          r <= MIN;
          saturated <= '1';
        else
          r <= resize(wide, ACC_W);
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal clear : std_logic := '1';
  signal en : std_logic := '0';
  signal a, b : signed(7 downto 0) := (others => '0');
  signal acc : signed(15 downto 0);
  signal sat : std_logic;
  signal d : unsigned(11 downto 0) := (others => '0');
  type q_array is array (1 to 3) of unsigned(11 downto 0);
  signal q : q_array;
  type depth_array is array (1 to 3) of positive;
  constant DEPTHS : depth_array := (1, 3, 6);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  pipes : for i in DEPTHS'range generate
    p : entity work.delay_pipe generic map (stages => DEPTHS(i), W => 12)
      port map (clk => clk, d => d, q => q(i));
  end generate;

  m : entity work.mac generic map (W => 8, ACC_W => 16)
    port map (clk, clear, en, a, b, acc, sat);

  feed : process
  begin
    for i in 1 to 12 loop
      wait until falling_edge(clk);
      d <= to_unsigned(i * 100, 12);
    end loop;
    wait;
  end process;

  check_pipes : process
    variable seen : string(1 to 3) := "...";
  begin
    for cycle in 1 to 12 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      for i in DEPTHS'range loop
        if cycle > DEPTHS(i) then
          assert q(i) = to_unsigned((cycle - DEPTHS(i)) * 100, 12)
            report "pipe " & integer'image(DEPTHS(i)) & " wrong at cycle " & integer'image(cycle)
            severity error;
        elsif q(i) = 0 then
          seen(i) := '0';
        end if;
      end loop;
    end loop;
    report "pipelines of depth 1, 3, 6 delay correctly; reset contents " & seen;
    wait;
  end process;

  drive_mac : process
    variable model : integer := 0;
  begin
    wait until falling_edge(clk);
    clear <= '0';
    en <= '1';
    for i in 1 to 8 loop
      a <= to_signed(i * 15, 8);
      b <= to_signed(-(i * 5), 8);
      wait until falling_edge(clk);
      model := model + i * 15 * (-(i * 5));
    end loop;
    report "mac after 8 products " & integer'image(to_integer(acc)) & " model "
      & integer'image(model) & " saturated " & std_logic'image(sat);
    a <= to_signed(-128, 8);
    b <= to_signed(127, 8);
    for i in 1 to 3 loop
      wait until falling_edge(clk);
    end loop;
    report "mac clamps at " & integer'image(to_integer(acc)) & " saturated " & std_logic'image(sat);
    a <= to_signed(-128, 8);
    b <= to_signed(-128, 8);
    wait until falling_edge(clk);
    report "recovers to " & integer'image(to_integer(acc)) & ", resize of -300 to 8 bits gives "
      & integer'image(to_integer(resize(to_signed(-300, 12), 8)));
    en <= '0';
    running <= false;
    wait;
  end process;
end architecture;
