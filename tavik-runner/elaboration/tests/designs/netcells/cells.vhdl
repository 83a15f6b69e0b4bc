library ieee;
use ieee.std_logic_1164.all;

entity and2 is
  generic (tpd : time := 0 ns);
  port (a, b : in std_logic; y : out std_logic);
end entity;
architecture rtl of and2 is
begin
  y <= a and b after tpd;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity or2 is
  generic (tpd : time := 0 ns);
  port (a, b : in std_logic; y : out std_logic);
end entity;
architecture rtl of or2 is
begin
  y <= a or b after tpd;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity xor2 is
  generic (tpd : time := 0 ns);
  port (a, b : in std_logic; y : out std_logic);
end entity;
architecture rtl of xor2 is
begin
  y <= a xor b after tpd;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity inv is
  generic (tpd : time := 0 ns);
  port (a : in std_logic; y : out std_logic);
end entity;
architecture rtl of inv is
begin
  y <= not a after tpd;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity mux2 is
  generic (tpd : time := 0 ns);
  port (d0, d1, s : in std_logic; y : out std_logic);
end entity;
architecture rtl of mux2 is
begin
  process (d0, d1, s)
  begin
    case s is
      when '0' => y <= d0 after tpd;
      when '1' => y <= d1 after tpd;
      when others =>
        if d0 = d1 then y <= d0 after tpd; else y <= 'X' after tpd; end if;
    end case;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity dff_r is
  generic (tcq : time := 0 ns);
  port (clk, rst_n, d : in std_logic; q : out std_logic);
end entity;
architecture rtl of dff_r is
begin
  process (clk, rst_n)
  begin
    if rst_n = '0' then
      q <= '0' after tcq;
    elsif rising_edge(clk) then
      q <= d after tcq;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity dffe is
  port (clk, en, d : in std_logic; q : out std_logic := '0');
end entity;
architecture rtl of dffe is
begin
  process (clk)
  begin
    if rising_edge(clk) and en = '1' then
      q <= d;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity lut4 is
  generic (INIT : bit_vector(15 downto 0) := x"0000");
  port (i0, i1, i2, i3 : in std_logic; o : out std_logic);
end entity;
architecture rtl of lut4 is
begin
  process (i0, i1, i2, i3)
    variable sel : std_logic_vector(3 downto 0);
    variable idx : natural;
  begin
    sel := i3 & i2 & i1 & i0;
    if is_x(sel) then
      o <= 'X';
    else
      idx := 0;
      for k in 3 downto 0 loop
        idx := idx * 2;
        if sel(k) = '1' then idx := idx + 1; end if;
      end loop;
      o <= to_stdulogic(INIT(idx));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity lut6 is
  generic (INIT : std_logic_vector(63 downto 0) := (others => '0'));
  port (i : in std_logic_vector(5 downto 0); o : out std_logic);
end entity;
architecture rtl of lut6 is
begin
  o <= 'X' when is_x(i) else INIT(to_integer(unsigned(i)));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity fa is
  port (a, b, ci : in std_logic; s, co : out std_logic);
end entity;
architecture rtl of fa is
begin
  s <= a xor b xor ci;
  co <= (a and b) or (ci and (a xor b));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity muxcy is
  port (ci, di, s : in std_logic; o : out std_logic);
end entity;
architecture rtl of muxcy is
begin
  o <= di when s = '0' else ci when s = '1' else 'X';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
package cell_comps is
  component and2 is generic (tpd : time := 0 ns); port (a, b : in std_logic; y : out std_logic); end component;
  component or2 is generic (tpd : time := 0 ns); port (a, b : in std_logic; y : out std_logic); end component;
  component xor2 is generic (tpd : time := 0 ns); port (a, b : in std_logic; y : out std_logic); end component;
  component inv is generic (tpd : time := 0 ns); port (a : in std_logic; y : out std_logic); end component;
  component mux2 is generic (tpd : time := 0 ns); port (d0, d1, s : in std_logic; y : out std_logic); end component;
  component dff_r is generic (tcq : time := 0 ns); port (clk, rst_n, d : in std_logic; q : out std_logic); end component;
  component dffe is port (clk, en, d : in std_logic; q : out std_logic := '0'); end component;
  component lut4 is generic (INIT : bit_vector(15 downto 0) := x"0000"); port (i0, i1, i2, i3 : in std_logic; o : out std_logic); end component;
  component lut6 is generic (INIT : std_logic_vector(63 downto 0) := (others => '0')); port (i : in std_logic_vector(5 downto 0); o : out std_logic); end component;
  component fa is port (a, b, ci : in std_logic; s, co : out std_logic); end component;
  component muxcy is port (ci, di, s : in std_logic; o : out std_logic); end component;
end package;
