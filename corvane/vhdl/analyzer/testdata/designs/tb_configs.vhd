-- Test bench configurations: one harness, several test cases picked by
-- configuration declarations, components bound with port and generic maps.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder_dut is
  generic (WIDTH : positive := 8; PIPELINED : boolean := false);
  port (
    clk  : in  std_logic;
    a, b : in  unsigned(WIDTH - 1 downto 0);
    sum  : out unsigned(WIDTH downto 0));
end entity adder_dut;

architecture comb of adder_dut is
begin
  sum <= resize(a, WIDTH + 1) + b;
end architecture comb;

architecture piped of adder_dut is
  signal s_r : unsigned(WIDTH downto 0) := (others => '0');
begin
  s_r <= resize(a, WIDTH + 1) + resize(b, WIDTH + 1) when rising_edge(clk);
  sum <= s_r;
end architecture piped;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity test_ctrl is
  generic (TEST_NAME : string := "default"; N_ITER : natural := 10);
  port (
    clk  : in  std_logic;
    a, b : out unsigned;
    sum  : in  unsigned;
    done : out boolean);
end entity test_ctrl;

architecture directed of test_ctrl is
begin
  process
  begin
    done <= false;
    for i in 0 to N_ITER - 1 loop
      a <= to_unsigned(i, a'length);
      b <= to_unsigned(2 * i, b'length);
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      assert sum = 3 * i or sum'length < 4
        report TEST_NAME & ": bad sum " & to_string(to_integer(sum)) severity error;
    end loop;
    done <= true;
    wait;
  end process;
end architecture directed;

architecture corner of test_ctrl is
  constant MAXV : unsigned(a'range) := (others => '1');
begin
  process
  begin
    done <= false;
    a <= MAXV;
    b <= MAXV;
    wait until rising_edge(clk);
    wait for 1 ns;
    assert sum = ('1' & MAXV(MAXV'high - 1 downto 0) & '0')
      report "corner " & TEST_NAME & " sum=" & to_hstring(sum);
    done <= true;
    wait;
  end process;
end architecture corner;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb_harness is
  generic (W : positive := 8);
end entity tb_harness;

architecture struct of tb_harness is
  component adder_dut is
    generic (WIDTH : positive := 8; PIPELINED : boolean := false);
    port (clk : in std_logic; a, b : in unsigned(WIDTH - 1 downto 0); sum : out unsigned(WIDTH downto 0));
  end component adder_dut;

  component test_ctrl
    generic (TEST_NAME : string := "default"; N_ITER : natural := 10);
    port (clk : in std_logic; a, b : out unsigned; sum : in unsigned; done : out boolean);
  end component;

  signal clk  : std_logic := '0';
  signal a, b : unsigned(W - 1 downto 0);
  signal sum  : unsigned(W downto 0);
  signal done : boolean;
begin
  clk <= not clk after 5 ns when not done else unaffected;

  u_dut : adder_dut
    generic map (WIDTH => W)
    port map (clk => clk, a => a, b => b, sum => sum);

  u_ctrl : component test_ctrl
    port map (clk, a, b, sum, done);

  finish_p : postponed process (done)
  begin
    if done then
      report tb_harness'simple_name & " finished at " & time'image(now);
    end if;
  end process finish_p;
end architecture struct;

configuration tb_directed_comb of tb_harness is
  for struct
    for u_dut : adder_dut
      use entity work.adder_dut(comb);
    end for;
    for u_ctrl : test_ctrl
      use entity work.test_ctrl(directed)
        generic map (TEST_NAME => "directed/comb", N_ITER => 50);
    end for;
  end for;
end configuration tb_directed_comb;

configuration tb_corner_piped of tb_harness is
  for struct
    for all : adder_dut
      use entity work.adder_dut(piped)
        generic map (WIDTH => WIDTH, PIPELINED => true)
        port map (clk => clk, a => a, b => b, sum => sum);
    end for;
    for others : test_ctrl
      use entity work.test_ctrl(corner) generic map (TEST_NAME => "corner/piped");
    end for;
  end for;
end configuration tb_corner_piped;

entity tb_wide is
end entity tb_wide;

architecture top of tb_wide is
begin
  h16 : entity work.tb_harness generic map (W => 16);
  h4  : configuration work.tb_corner_piped generic map (W => 4);
end architecture top;

configuration tb_wide_cfg of tb_wide is
  for top
  end for;
end configuration tb_wide_cfg;
