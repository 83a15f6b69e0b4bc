-- The std_logic_arith types themselves (signed and unsigned from the
-- Synopsys package, not numeric_std): conv_unsigned, conv_signed, mixed
-- width multiplication, shl/shr, comparisons between signed and integer,
-- and a multiply-accumulate unit checked by a bench with integer models.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity mac_unit is
  port (clk : in std_logic;
        clr : in std_logic;
        a : in signed(7 downto 0);
        b : in signed(7 downto 0);
        acc : out signed(19 downto 0);
        overflow_seen : out std_logic);
end mac_unit;

architecture rtl of mac_unit is
  signal sum : signed(19 downto 0) := (others => '0');
  signal seen : std_logic := '0';
begin
  process (clk)
    variable product : signed(15 downto 0);
    variable next_sum : signed(19 downto 0);
  begin
    if clk'event and clk = '1' then
      if clr = '1' then
        sum <= (others => '0');
        seen <= '0';
      else
        product := a * b;
        next_sum := sum + product;
        if next_sum > 100000 or next_sum < -100000 then
          seen <= '1';
        end if;
        sum <= next_sum;
      end if;
    end if;
  end process;
  acc <= sum;
  overflow_seen <= seen;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end tb;

architecture test of tb is
  component mac_unit
    port (clk : in std_logic;
          clr : in std_logic;
          a : in signed(7 downto 0);
          b : in signed(7 downto 0);
          acc : out signed(19 downto 0);
          overflow_seen : out std_logic);
  end component;
  signal clk : std_logic := '0';
  signal clr : std_logic := '1';
  signal a, b : signed(7 downto 0) := (others => '0');
  signal acc : signed(19 downto 0);
  signal ovf : std_logic;
  signal running : boolean := true;
begin
  dut : mac_unit port map (clk, clr, a, b, acc, ovf);
  clk <= not clk after 5 ns when running;

  process
    variable model : integer := 0;
    variable u : unsigned(11 downto 0);
    variable s : signed(11 downto 0);
    variable v : std_logic_vector(11 downto 0);
    variable p : unsigned(9 downto 0);
  begin
    u := conv_unsigned(300, 12);
    report "300 as unsigned " & integer'image(conv_integer(u)) & ", shl 2 = "
      & integer'image(conv_integer(shl(u, conv_unsigned(2, 2))))
      & ", shr 3 = " & integer'image(conv_integer(shr(u, conv_unsigned(3, 2))));
    s := conv_signed(-300, 12);
    report "-300 shr 2 = " & integer'image(conv_integer(shr(s, conv_unsigned(2, 2))))
      & ", resized to 8 bits = " & integer'image(conv_integer(conv_signed(s, 8)));
    v := conv_std_logic_vector(s, 12);
    report "-300 bits " & to_string(v) & ", as unsigned " & integer'image(conv_integer(unsigned(v)));
    p := conv_unsigned(15, 4) * conv_unsigned(63, 6);
    report "unsigned * unsigned width " & integer'image(p'length) & " value " & integer'image(conv_integer(p))
      & ", signed + integer " & integer'image(conv_integer(conv_signed(-5, 6) + 40));
    wait until clk'event and clk = '1';
    clr <= '0';
    for i in -6 to 9 loop
      a <= conv_signed(i * 13, 8);
      b <= conv_signed(60 - i * 11, 8);
      model := model + (i * 13) * (60 - i * 11);
      wait until clk'event and clk = '1';
    end loop;
    a <= (others => '0');
    wait until clk'event and clk = '1';
    wait for 1 ns;
    report "accumulated " & integer'image(conv_integer(acc)) & ", model " & integer'image(model)
      & ", limit passed " & std_logic'image(ovf);
    assert conv_integer(acc) = model report "MAC result differs" severity error;
    running <= false;
    wait;
  end process;
end test;
