-- Structural designs: generate statements, component and entity instantiation.
library ieee;
use ieee.std_logic_1164.all;

entity full_adder is
  port (a, b, cin : in std_logic; s, cout : out std_logic);
end entity;

architecture rtl of full_adder is
begin
  s    <= a xor b xor cin;
  cout <= (a and b) or (cin and (a xor b));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ripple_adder is
  generic (W : positive := 8);
  port (
    a, b : in  std_logic_vector(W - 1 downto 0);
    cin  : in  std_logic := '0';
    sum  : out std_logic_vector(W - 1 downto 0);
    cout : out std_logic
  );
end entity;

architecture structural of ripple_adder is
  component full_adder is
    port (a, b, cin : in std_logic; s, cout : out std_logic);
  end component;
  signal carry : std_logic_vector(W downto 0);
begin
  carry(0) <= cin;
  stages : for i in 0 to W - 1 generate
    fa : full_adder port map (a => a(i), b => b(i), cin => carry(i), s => sum(i), cout => carry(i + 1));
  end generate stages;
  cout <= carry(W);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity dff is
  generic (RESET_VALUE : std_logic := '0');
  port (clk, rst, d : in std_logic; q : out std_logic);
end entity;

architecture rtl of dff is
begin
  q <= RESET_VALUE when rst = '1' else d when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity shift_chain is
  generic (
    LENGTH : positive := 8;
    KIND   : string   := "sipo";
    TAPS   : std_logic_vector := "10111000"
  );
  port (
    clk, rst : in  std_logic;
    din      : in  std_logic;
    q        : out std_logic_vector(LENGTH - 1 downto 0)
  );
end entity;

architecture structural of shift_chain is
  component dff is
    generic (RESET_VALUE : std_logic := '0');
    port (clk, rst, d : in std_logic; q : out std_logic);
  end component;
  signal chain : std_logic_vector(LENGTH downto 0);
  signal feedback : std_logic;
  function init_for (index : positive) return std_logic is
  begin
    if index = 1 and KIND = "lfsr" then
      return '1';
    end if;
    return '0';
  end function;
begin
  g_input : if KIND = "lfsr" generate
    feedback <= xor (chain(LENGTH downto 1) and TAPS(TAPS'left downto TAPS'left - LENGTH + 1));
    chain(0) <= feedback;
  elsif KIND = "sipo" generate
    chain(0) <= din;
  else generate
    assert false report "unknown shift chain kind " & KIND severity failure;
  end generate g_input;

  g_cells : for i in 1 to LENGTH generate
    constant INIT : std_logic := init_for(i);
  begin
    cell : dff
      generic map (RESET_VALUE => INIT)
      port map (clk, rst, chain(i - 1), chain(i));
  end generate;

  q <= chain(LENGTH downto 1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder_top is
  generic (MODE : natural range 0 to 2 := 1);
  port (
    clk : in std_logic;
    x, y : in unsigned(15 downto 0);
    z : out unsigned(15 downto 0);
    c : out std_logic;
    lfsr_out : out std_logic_vector(7 downto 0)
  );
end entity;

architecture mixed of adder_top is
  signal s : std_logic_vector(15 downto 0);
  signal sreg : std_logic_vector(7 downto 0);
begin
  sel : case MODE generate
    when 0 =>
      z <= x + y;
      c <= '0';
    when m1 : 1 =>
      add : entity work.ripple_adder(structural)
        generic map (W => x'length)
        port map (
          a    => std_logic_vector(x),
          b    => std_logic_vector(y),
          sum  => s,
          cout => c);
      z <= unsigned(s);
    when others =>
      add16 : entity work.ripple_adder
        generic map (16)
        port map (std_logic_vector(x), std_logic_vector(y), '1', s, open);
      z <= unsigned(s);
      c <= '0';
  end generate sel;

  lfsr : entity work.shift_chain
    generic map (LENGTH => 8, KIND => "lfsr", TAPS => x"b8")
    port map (clk => clk, rst => '0', din => '0', q => sreg);
  lfsr_out <= sreg;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity conv_ports is
  port (
    count_in  : in  integer range 0 to 255;
    count_out : out std_logic_vector(7 downto 0)
  );
end entity;

architecture beh of conv_ports is
begin
  count_out <= std_logic_vector(to_unsigned(count_in, 8));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity conv_top is
  port (v : in std_logic_vector(7 downto 0); n : out natural range 0 to 255);
end entity;

architecture beh of conv_top is
  signal back : std_logic_vector(7 downto 0);
  signal u : unsigned(7 downto 0);
begin
  inst : entity work.conv_ports
    port map (
      count_in               => to_integer(unsigned(v)),
      unsigned(count_out)    => u);
  n <= to_integer(u);
  back <= std_logic_vector(u);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity blocks_demo is
  port (a, b : in std_logic; y : out std_logic);
end entity;

architecture beh of blocks_demo is
  signal t : std_logic;
begin
  b1 : block
    port (p, q : in std_logic; r : out std_logic);
    port map (p => a, q => b, r => t);
    signal inner : std_logic;
  begin
    inner <= p nand q;
    r <= not inner;
  end block b1;

  b2 : block (a = '1')
  begin
    y <= guarded t;
  end block;
end architecture;
