library ieee;
use ieee.std_logic_1164.all;
package vcomponents is
  component LUT2 is generic (INIT : bit_vector(3 downto 0) := X"0");
    port (O : out std_ulogic; I0, I1 : in std_ulogic); end component;
  component LUT3 is generic (INIT : bit_vector(7 downto 0) := X"00");
    port (O : out std_ulogic; I0, I1, I2 : in std_ulogic); end component;
  component FDRE is generic (INIT : bit := '0'; IS_C_INVERTED : bit := '0');
    port (Q : out std_ulogic; C, CE, D, R : in std_ulogic); end component;
  component CARRY4 is
    port (CO, O : out std_logic_vector(3 downto 0); CI, CYINIT : in std_ulogic;
          DI, S : in std_logic_vector(3 downto 0)); end component;
  component GND is port (G : out std_ulogic := '0'); end component;
  component VCC is port (P : out std_ulogic := '1'); end component;
  attribute BOX_TYPE : string;
  attribute BOX_TYPE of LUT2 : component is "PRIMITIVE";
  attribute BOX_TYPE of FDRE : component is "PRIMITIVE";
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity LUT2 is generic (INIT : bit_vector(3 downto 0) := X"0");
  port (O : out std_ulogic; I0, I1 : in std_ulogic); end entity;
architecture prim of LUT2 is
begin
  O <= 'X' when is_x(std_ulogic_vector'(I1 & I0)) else to_stdulogic(INIT(to_integer(unsigned'(I1 & I0))));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity LUT3 is generic (INIT : bit_vector(7 downto 0) := X"00");
  port (O : out std_ulogic; I0, I1, I2 : in std_ulogic); end entity;
architecture prim of LUT3 is
begin
  O <= 'X' when is_x(std_ulogic_vector'(I2 & I1 & I0)) else to_stdulogic(INIT(to_integer(unsigned'(I2 & I1 & I0))));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity FDRE is generic (INIT : bit := '0'; IS_C_INVERTED : bit := '0');
  port (Q : out std_ulogic; C, CE, D, R : in std_ulogic); end entity;
architecture prim of FDRE is
  signal q_o : std_ulogic := to_stdulogic(INIT);
  signal c_in : std_ulogic;
begin
  c_in <= C xor to_stdulogic(IS_C_INVERTED);
  process (c_in)
  begin
    if rising_edge(c_in) then
      if R = '1' then q_o <= '0' after 100 ps;
      elsif CE = '1' then q_o <= D after 100 ps;
      end if;
    end if;
  end process;
  Q <= q_o;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity CARRY4 is
  port (CO, O : out std_logic_vector(3 downto 0); CI, CYINIT : in std_ulogic;
        DI, S : in std_logic_vector(3 downto 0)); end entity;
architecture prim of CARRY4 is
begin
  process (CI, CYINIT, DI, S)
    variable c : std_ulogic;
  begin
    c := CI or CYINIT;
    for i in 0 to 3 loop
      O(i) <= S(i) xor c;
      if S(i) = '1' then c := c; elsif S(i) = '0' then c := DI(i); else c := 'X'; end if;
      CO(i) <= c;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity GND is port (G : out std_ulogic := '0'); end entity;
architecture prim of GND is begin G <= '0'; end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity VCC is port (P : out std_ulogic := '1'); end entity;
architecture prim of VCC is begin P <= '1'; end architecture;
