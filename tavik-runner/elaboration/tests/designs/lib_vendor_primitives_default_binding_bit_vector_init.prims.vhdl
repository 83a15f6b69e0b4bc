library ieee;
use ieee.std_logic_1164.all;

entity FF_RE is
  generic (INIT : bit := '0'; IS_C_INVERTED : bit := '0');
  port (Q : out std_ulogic; C : in std_ulogic; CE : in std_ulogic; D : in std_ulogic; R : in std_ulogic);
end FF_RE;

architecture FF_RE_V of FF_RE is
  signal q_o : std_ulogic := TO_X01(INIT);
  signal c_in : std_ulogic;
begin
  c_in <= C xor TO_X01(IS_C_INVERTED);
  Q <= q_o after 100 ps;
  process (c_in)
  begin
    if rising_edge(c_in) then
      if R = '1' then q_o <= '0';
      elsif CE = '1' then q_o <= D;
      end if;
    end if;
  end process;
end FF_RE_V;

library ieee;
use ieee.std_logic_1164.all;

entity LUT_4 is
  generic (INIT : bit_vector := X"0000");
  port (O : out std_ulogic; I0, I1, I2, I3 : in std_ulogic);
end LUT_4;

architecture LUT_4_V of LUT_4 is
  constant INIT_REG : std_logic_vector(15 downto 0) := To_StdLogicVector(INIT);
begin
  process (I0, I1, I2, I3)
    variable idx : integer;
    variable sel : std_logic_vector(3 downto 0);
  begin
    sel := I3 & I2 & I1 & I0;
    if is_x(sel) then
      O <= 'X';
    else
      idx := 0;
      for i in sel'range loop
        idx := idx * 2;
        if sel(i) = '1' then idx := idx + 1; end if;
      end loop;
      O <= INIT_REG(idx);
    end if;
  end process;
end LUT_4_V;

library ieee;
use ieee.std_logic_1164.all;

entity CLKBUF is
  generic (SIM_DEVICE : string := "FAMILY_A"; CLK_PERIOD_NS : real := 10.0);
  port (O : out std_ulogic; I : in std_ulogic);
end CLKBUF;

architecture CLKBUF_V of CLKBUF is
begin
  O <= I;
  process begin
    report "CLKBUF " & SIM_DEVICE & " period " & real'image(CLK_PERIOD_NS);
    wait;
  end process;
end CLKBUF_V;

library ieee;
use ieee.std_logic_1164.all;

package PRIM_COMPONENTS is
  component FF_RE
    generic (INIT : bit := '0'; IS_C_INVERTED : bit := '0');
    port (Q : out std_ulogic; C : in std_ulogic; CE : in std_ulogic; D : in std_ulogic; R : in std_ulogic);
  end component;
  attribute BOX_TYPE : string;
  attribute BOX_TYPE of FF_RE : component is "PRIMITIVE";
  component LUT_4
    generic (INIT : bit_vector := X"0000");
    port (O : out std_ulogic; I0, I1, I2, I3 : in std_ulogic);
  end component;
  attribute BOX_TYPE of LUT_4 : component is "PRIMITIVE";
  component CLKBUF
    generic (SIM_DEVICE : string := "FAMILY_A"; CLK_PERIOD_NS : real := 10.0);
    port (O : out std_ulogic; I : in std_ulogic);
  end component;
  attribute BOX_TYPE of CLKBUF : component is "PRIMITIVE";
end PRIM_COMPONENTS;
