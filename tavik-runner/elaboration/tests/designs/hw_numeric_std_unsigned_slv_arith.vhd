-- std_logic_vector arithmetic through numeric_std_unsigned: a gray/binary counter pair, an accumulator
-- with carry, comparisons, shifts and conversions, all on plain std_logic_vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;

entity slv_alu is
  generic (W : positive := 8);
  port (clk : in std_logic; op : in std_logic_vector(2 downto 0); a, b : in std_logic_vector(W - 1 downto 0);
        y : out std_logic_vector(W - 1 downto 0); carry, lt : out std_logic);
end entity;

architecture rtl of slv_alu is
begin
  process (clk)
    variable wide : std_logic_vector(W downto 0);
  begin
    if rising_edge(clk) then
      wide := (others => '0');
      case op is
        when "000" => wide := ('0' & a) + b;
        when "001" => wide := ('0' & a) - b;
        when "010" => wide := '0' & (a(W / 2 - 1 downto 0) * b(W / 2 - 1 downto 0));
        when "011" => wide := '0' & (a sll to_integer(b(2 downto 0)));
        when "100" => wide := '0' & (a srl to_integer(b(2 downto 0)));
        when "101" => wide := '0' & to_slv(to_integer(a) / maximum(1, to_integer(b)), W);
        when "110" => wide := '0' & (a + 1);
        when others => wide := '0' & minimum(a, b);
      end case;
      y <= wide(W - 1 downto 0);
      carry <= wide(W);
      lt <= '1' when a < b else '0';
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal op : std_logic_vector(2 downto 0) := "000";
  signal a, b, y : std_logic_vector(7 downto 0) := x"00";
  signal carry, lt : std_logic;
  signal bin, gray : std_logic_vector(3 downto 0) := "0000";
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  alu : entity work.slv_alu port map (clk, op, a, b, y, carry, lt);

  counter : process (clk)
    variable n : std_logic_vector(3 downto 0);
  begin
    if rising_edge(clk) then
      n := bin + 1;
      bin <= n;
      gray <= n xor ('0' & n(3 downto 1));
    end if;
  end process;

  process
    type op_names_t is array (0 to 7) of string(1 to 3);
    constant NAMES : op_names_t := ("add", "sub", "mul", "sll", "srl", "div", "inc", "min");
  begin
    a <= x"C8";
    b <= x"4B";
    for i in 0 to 7 loop
      op <= to_slv(i, 3);
      wait until rising_edge(clk);
      wait for 1 ns;
      report NAMES(i) & ": y " & to_hstring(y) & " (" & integer'image(to_integer(y)) & ") carry " & std_logic'image(carry)
        & " lt " & std_logic'image(lt);
    end loop;
    a <= x"05";
    b <= x"03";
    op <= "101";
    wait until rising_edge(clk);
    wait for 1 ns;
    report "5 / 3 = " & to_string(y) & ", 5 > 3 " & boolean'image(a > b) & ", a = 5 " & boolean'image(a = 5)
      & ", a + 250 " & to_hstring(a + 250) & ", ?= " & std_logic'image(a ?= "00000101");
    report "gray " & to_string(gray) & " bin " & to_string(bin) & " uint " & integer'image(to_integer(bin));
    finished <= true;
    wait;
  end process;
end architecture;
