-- Structural style: components declared in a package and instantiated by
-- position, a configuration that picks architectures, arrays of records as
-- ports, generates over 'range and 'reverse_range of ports, functions whose
-- results are sized by their arguments, numeric_bit and std_logic_signed.
library ieee;
use ieee.std_logic_1164.all;

package lanes_pkg is
  type lane_t is record
    valid : std_logic;
    data : std_logic_vector(7 downto 0);
  end record;
  type lane_array is array (natural range <>) of lane_t;
  constant LANE_IDLE : lane_t := (valid => '0', data => (others => '0'));

  function reverse(v : std_logic_vector) return std_logic_vector;
  function replicate(b : std_logic; n : positive) return std_logic_vector;
  function parity(v : std_logic_vector) return std_logic;

  component lane_reg
    generic (INVERT : boolean := false);
    port (clk : in std_logic; d : in lane_t; q : out lane_t);
  end component;

  component adder
    port (a, b : in std_logic_vector(7 downto 0); s : out std_logic_vector(7 downto 0));
  end component;
end package;

package body lanes_pkg is
  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'range);
  begin
    for i in v'range loop
      r(i) := v(v'high - i + v'low);
    end loop;
    return r;
  end function;

  function replicate(b : std_logic; n : positive) return std_logic_vector is
    variable r : std_logic_vector(n - 1 downto 0) := (others => b);
  begin
    return r;
  end function;

  function parity(v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in v'range loop
      p := p xor v(i);
    end loop;
    return p;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.lanes_pkg.all;

entity lane_reg is
  generic (INVERT : boolean := false);
  port (clk : in std_logic; d : in lane_t; q : out lane_t);
end entity;

architecture rtl of lane_reg is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q.valid <= d.valid;
      if INVERT then
        q.data <= not d.data;
      else
        q.data <= d.data;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_signed.all;

entity adder is
  port (a, b : in std_logic_vector(7 downto 0); s : out std_logic_vector(7 downto 0));
end entity;

architecture signed_rtl of adder is
begin
  s <= a + b;
end architecture;

architecture saturating of adder is
begin
  process (a, b)
    variable wide : std_logic_vector(8 downto 0);
  begin
    wide := (a(7) & a) + (b(7) & b);
    if wide(8) /= wide(7) then
      s <= (7 => wide(8), others => not wide(8));
    else
      s <= wide(7 downto 0);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.lanes_pkg.all;

entity lane_bank is
  port (clk : in std_logic;
        din : in lane_array;
        dout : out lane_array;
        sum_a, sum_b : in std_logic_vector(7 downto 0);
        sum : out std_logic_vector(7 downto 0));
end entity;

architecture struct of lane_bank is
begin
  lanes : for i in din'range generate
    even : if i mod 2 = 0 generate
      r : lane_reg port map (clk, din(i), dout(i));
    end generate;
    odd : if i mod 2 = 1 generate
      r : lane_reg generic map (true) port map (clk, din(i), dout(i));
    end generate;
  end generate;
  add : adder port map (sum_a, sum_b, sum);
end architecture;

configuration plain_bank of lane_bank is
  for struct
    for add : adder
      use entity work.adder(signed_rtl);
    end for;
    for lanes
      for odd
        for r : lane_reg
          use entity work.lane_reg(rtl) generic map (INVERT => false);
        end for;
      end for;
    end for;
  end for;
end configuration;

configuration saturating_bank of lane_bank is
  for struct
    for add : adder
      use entity work.adder(saturating);
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_bit.all;
use work.lanes_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  component lane_bank
    port (clk : in std_logic;
          din : in lane_array;
          dout : out lane_array;
          sum_a, sum_b : in std_logic_vector(7 downto 0);
          sum : out std_logic_vector(7 downto 0));
  end component;
  signal clk : std_logic := '0';
  signal din, dout1, dout2 : lane_array(0 to 3) := (others => LANE_IDLE);
  signal dout3 : lane_array(0 to 3);
  signal s3 : std_logic_vector(7 downto 0);
  signal a, b, s1, s2 : std_logic_vector(7 downto 0) := (others => '0');
  signal bits : std_logic_vector(5 downto 0) := "110100";
  signal mirrored : std_logic_vector(0 to 5);
begin
  clk <= not clk after 5 ns when now < 200 ns;

  u_plain : configuration work.plain_bank port map (clk, din, dout1, a, b, s1);
  u_dflt : lane_bank port map (clk, din, dout3, a, b, s3);
  u_sat : configuration work.saturating_bank port map (clk, din, dout2, a, b, s2);

  rev : for i in bits'reverse_range generate
    mirrored(bits'high - i) <= bits(i);
  end generate;

  stim : process
    variable u : unsigned(7 downto 0);
    variable sg : signed(7 downto 0);
    variable r : std_logic_vector(3 downto 0);
  begin
    -- numeric_bit arithmetic
    u := to_unsigned(250, 8);
    u := u + 10;
    assert to_integer(u) = 4 report "numeric_bit wrap" severity error;
    sg := to_signed(-100, 8);
    sg := sg - 50;
    assert to_integer(sg) = 106 report "numeric_bit signed wrap" severity error;
    assert shift_right(to_signed(-8, 8), 2) = to_signed(-2, 8) severity error;
    assert rising_edge(clk) = false;
    -- functions sized by their arguments
    r := reverse("1100");
    assert r = "0011" report "reverse" severity error;
    assert replicate('1', 5) = "11111" severity error;
    assert parity(x"A7") = '1' severity error;
    wait for 1 ns;
    assert mirrored = "110100" report "mirrored " & to_string(mirrored) severity error;

    for i in din'range loop
      din(i) <= (valid => '1', data => to_stdlogicvector(bit_vector(to_unsigned(16 * i + 3, 8))));
    end loop;
    a <= x"70";
    b <= x"30";
    wait until rising_edge(clk);
    wait for 1 ns;
    for i in dout1'range loop
      report "lane " & integer'image(i) & ": " & to_hstring(dout1(i).data) & " " & std_logic'image(dout2(i).valid);
      assert dout1(i).data = din(i).data severity error;
      if i mod 2 = 0 then
        assert dout3(i).data = din(i).data severity error;
      else
        assert dout3(i).data = not din(i).data severity error;
      end if;
    end loop;
    report "wrapping sum " & to_hstring(s1) & ", saturating sum " & to_hstring(s2);
    assert s1 = x"A0" and s2 = x"7F" and s3 = s2 severity error;
    a <= x"90";
    b <= x"C0";
    wait for 1 ns;
    report "wrapping sum " & to_hstring(s1) & ", saturating sum " & to_hstring(s2);
    assert s1 = x"50" and s2 = x"80" and s3 = s2 severity error;
    wait;
  end process;
end architecture;
