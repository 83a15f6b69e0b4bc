-- A legacy signed multiply-accumulate core in std_logic_arith types:
-- SIGNED and UNSIGNED operands, mixed-sign products, carry-in addition of a
-- std_ulogic, conv_signed/conv_unsigned resizing, abs, shl/shr scaling,
-- comparisons with integers and saturation; results leave as
-- std_logic_vector via conv_std_logic_vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity legacy_mac is
  port (
    clk    : in std_logic;
    clr    : in std_logic;
    a      : in signed(7 downto 0);
    b      : in unsigned(7 downto 0);
    round  : in std_logic;
    acc_o  : out std_logic_vector(19 downto 0);
    sat_o  : out std_logic_vector(11 downto 0);
    mag_o  : out std_logic_vector(19 downto 0));
end legacy_mac;

architecture rtl of legacy_mac is
  signal acc : signed(19 downto 0) := (others => '0');
begin
  process (clk)
    variable p : signed(16 downto 0);
  begin
    if clk'event and clk = '1' then
      if clr = '1' then
        acc <= (others => '0');
      else
        p := a * b;                       -- signed times unsigned: 17 bits
        acc <= acc + p + round;           -- carry-in as a std_ulogic
      end if;
    end if;
  end process;

  acc_o <= conv_std_logic_vector(acc, 20);
  mag_o <= conv_std_logic_vector(abs acc, 20);

  process (acc)
    variable scaled : signed(19 downto 0);
  begin
    scaled := shr(acc, conv_unsigned(4, 3));     -- arithmetic: keeps the sign
    if scaled > 2047 then
      sat_o <= conv_std_logic_vector(2047, 12);
    elsif scaled < -2048 then
      sat_o <= conv_std_logic_vector(-2048, 12);
    else
      sat_o <= conv_std_logic_vector(conv_signed(scaled, 12), 12);
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end tb;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal clr : std_logic := '1';
  signal a : signed(7 downto 0) := (others => '0');
  signal b : unsigned(7 downto 0) := (others => '0');
  signal round : std_logic := '0';
  signal acc_o, mag_o : std_logic_vector(19 downto 0);
  signal sat_o : std_logic_vector(11 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.legacy_mac port map (clk, clr, a, b, round, acc_o, sat_o, mag_o);

  process
    variable model : integer := 0;
    variable sat : integer;
  begin
    assert conv_integer(shl(conv_unsigned(3, 8), conv_unsigned(2, 2))) = 12 severity error;
    assert conv_integer(conv_signed(conv_unsigned(200, 8), 9)) = 200 severity error;
    assert conv_integer(conv_signed(-1, 4)) = -1 and conv_integer(unsigned(conv_signed(-1, 4))) = 15 severity error;
    wait until clk'event and clk = '0';
    clr <= '0';
    for i in 0 to 23 loop
      a <= conv_signed((i * 37) mod 256 - 128, 8);
      b <= conv_unsigned((i * 91 + 5) mod 256, 8);
      round <= '1' when i mod 3 = 0 else '0';
      model := model + ((i * 37) mod 256 - 128) * ((i * 91 + 5) mod 256) + (1 - boolean'pos(i mod 3 /= 0));
      wait until clk'event and clk = '0';
      assert conv_integer(signed(acc_o)) = model
        report "acc " & integer'image(conv_integer(signed(acc_o))) & " /= " & integer'image(model) severity error;
      sat := model / 16;
      if model < 0 and model mod 16 /= 0 then sat := sat - 1; end if;   -- shr floors
      if sat > 2047 then sat := 2047; elsif sat < -2048 then sat := -2048; end if;
      assert conv_integer(signed(sat_o)) = sat report "scaled " & integer'image(conv_integer(signed(sat_o))) severity error;
      if i mod 6 = 5 then
        report "step " & integer'image(i) & ": acc " & integer'image(conv_integer(signed(acc_o)))
          & ", magnitude " & integer'image(conv_integer(unsigned(mag_o)))
          & ", scaled " & integer'image(conv_integer(signed(sat_o)));
      end if;
    end loop;
    stop <= true;
    wait;
  end process;
end bench;
