library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- a counter CPU written with ascending (bit 0 = MSB) vectors and buffer ports
entity ppc_ctr is
  port (clk, rst : in std_logic; ir : in std_logic_vector(0 to 15); acc : buffer unsigned(0 to 15); flags : buffer std_logic_vector(0 to 1));
end entity;

architecture rtl of ppc_ctr is
  alias opcode : std_logic_vector(0 to 3) is ir(0 to 3);
  alias operand : std_logic_vector(0 to 11) is ir(4 to 15);
begin
  process (clk)
    variable r : unsigned(0 to 16);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        acc <= (others => '0');
        flags <= "00";
      else
        case opcode is
          when "0001" => r := ('0' & acc) + unsigned(operand);
          when "0010" => r := '0' & shift_left(acc, to_integer(unsigned(operand(8 to 11))));
          when "0011" => r := '0' & rotate_right(acc, to_integer(unsigned(operand(8 to 11))));
          when "0100" => r := '0' & resize(unsigned(operand(4 to 11)), 16);
          when "0101" => r := '0' & unsigned(std_logic_vector(acc(8 to 15)) & std_logic_vector(acc(0 to 7)));
          when others => r := '0' & acc;
        end case;
        acc <= r(1 to 16);
        flags <= r(0) & (r(1 to 16) ?= 0);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type prog_t is array (natural range <>) of std_logic_vector(0 to 15);
  constant PROG : prog_t := (x"4012", x"1345", x"2004", x"3008", x"5000", x"1FFF", x"0000", x"4000", x"1000");
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal ir  : std_logic_vector(0 to 15) := (others => '0');
  signal acc : unsigned(0 to 15);
  signal flags : std_logic_vector(0 to 1);
begin
  dut : entity work.ppc_ctr port map (clk, rst, ir, acc, flags);
  process
  begin
    wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0';
    rst <= '0';
    for i in PROG'range loop
      ir <= PROG(i);
      wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0';
      report integer'image(i) & ": " & to_hstring(PROG(i)) & " acc " & to_hstring(acc) & " = " & integer'image(to_integer(acc))
        & " bit0 " & std_logic'image(acc(0)) & " flags " & to_string(flags) & " acc'left " & integer'image(acc'left);
    end loop;
    std.env.finish;
  end process;
end architecture;
