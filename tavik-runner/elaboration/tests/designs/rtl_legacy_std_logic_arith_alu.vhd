-- VHDL-93 style ALU written against the Synopsys packages:
-- std_logic_arith with std_logic_unsigned, conv_integer, conv_std_logic_vector
-- and a case statement on the opcode vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity alu93 is
  port (
    clk : in std_logic;
    op : in std_logic_vector(2 downto 0);
    a, b : in std_logic_vector(7 downto 0);
    y : out std_logic_vector(7 downto 0);
    zero, carry : out std_logic
  );
end alu93;

architecture rtl of alu93 is
  signal result : std_logic_vector(8 downto 0);
begin
  process (op, a, b)
  begin
    case op is
      when "000" => result <= ('0' & a) + ('0' & b);
      when "001" => result <= ('0' & a) - ('0' & b);
      when "010" => result <= '0' & (a and b);
      when "011" => result <= '0' & (a or b);
      when "100" => result <= '0' & (a xor b);
      when "101" => result <= '0' & shl(a, b(2 downto 0));
      when "110" => result <= '0' & conv_std_logic_vector(conv_integer(a) * 3 mod 256, 8);
      when others => result <= '0' & not a;
    end case;
  end process;

  process (clk)
  begin
    if clk'event and clk = '1' then
      y <= result(7 downto 0);
      carry <= result(8);
      if result(7 downto 0) = "00000000" then
        zero <= '1';
      else
        zero <= '0';
      end if;
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal op : std_logic_vector(2 downto 0) := "000";
  signal a, b, y : std_logic_vector(7 downto 0) := (others => '0');
  signal zero, carry : std_logic;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running else '0';
  dut : entity work.alu93 port map (clk, op, a, b, y, zero, carry);

  process
    variable sum : integer := 0;
  begin
    a <= x"C8";
    b <= x"4B";
    for i in 0 to 7 loop
      op <= conv_std_logic_vector(i, 3);
      wait until clk'event and clk = '1';
      wait for 1 ns;
      report "op " & integer'image(conv_integer(op)) & " y=" & integer'image(conv_integer(y))
        & " carry=" & std_logic'image(carry) & " zero=" & std_logic'image(zero);
      sum := sum + conv_integer(unsigned(y));
    end loop;
    a <= x"33";
    b <= x"33";
    op <= "001";
    wait until clk'event and clk = '1';
    wait for 1 ns;
    assert zero = '1' report "subtract to zero failed" severity error;
    report "checksum " & integer'image(sum) & " signed(y) " & integer'image(conv_integer(signed(x"F0" + y)));
    running <= false;
    wait;
  end process;
end bench;
