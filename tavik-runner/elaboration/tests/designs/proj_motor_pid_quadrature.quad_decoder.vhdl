library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Counts quadrature steps after two synchronizing flip-flops; a jump of two steps counts as an error.
entity quad_decoder is
  port (
    clk    : in  std_logic;
    rst    : in  std_logic;
    a, b   : in  std_logic;
    count  : out signed(23 downto 0);
    errors : out natural
  );
end entity;

architecture rtl of quad_decoder is
  signal a_s, b_s : std_logic_vector(1 to 2) := "00";
  signal prev     : std_logic_vector(1 downto 0) := "00";
  signal cnt      : signed(23 downto 0) := (others => '0');
  signal errs     : natural := 0;
begin
  count  <= cnt;
  errors <= errs;

  process (clk)
    variable now_ab : std_logic_vector(1 downto 0);
  begin
    if rising_edge(clk) then
      a_s <= a & a_s(1);
      b_s <= b & b_s(1);
      now_ab := a_s(2) & b_s(2);
      if rst = '1' then
        cnt  <= (others => '0');
        errs <= 0;
      else
        case? prev & now_ab is
          when "0010" | "1011" | "1101" | "0100" => cnt <= cnt + 1;   -- 00>10>11>01>00
          when "0001" | "0111" | "1110" | "1000" => cnt <= cnt - 1;
          when "0000" | "0101" | "1010" | "1111" => null;
          when others => errs <= errs + 1;
        end case?;
      end if;
      prev <= now_ab;
    end if;
  end process;
end architecture;
