library ieee;
use ieee.std_logic_1164.all;
use work.uart_pkg.all;

entity uart_tx is
  generic (DIV : positive; PARITY : parity_t := PARITY_NONE);
  port (
    clk, rst : in std_logic;
    start    : in std_logic;
    data     : in byte_t;
    busy     : out std_logic;
    txd      : out std_logic);
end entity;

architecture rtl of uart_tx is
  function frame_length(p : parity_t) return natural is
  begin
    if p = PARITY_NONE then
      return 10;
    end if;
    return 11;
  end function;
  constant FRAME_BITS : natural := frame_length(PARITY);
  signal shift : std_logic_vector(10 downto 0) := (others => '1');
  signal bits_left : natural range 0 to 11 := 0;
  signal tick : natural range 0 to DIV - 1 := 0;
begin
  busy <= '1' when bits_left /= 0 else '0';
  txd <= shift(0);
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        shift <= (others => '1');
        bits_left <= 0;
      elsif bits_left = 0 then
        if start = '1' then
          if PARITY = PARITY_NONE then
            shift <= "11" & data & '0';
          else
            shift <= '1' & parity_bit(data, PARITY) & data & '0';
          end if;
          bits_left <= FRAME_BITS;
          tick <= 0;
        end if;
      elsif tick = DIV - 1 then
        tick <= 0;
        shift <= '1' & shift(10 downto 1);
        bits_left <= bits_left - 1;
      else
        tick <= tick + 1;
      end if;
    end if;
  end process;
end architecture;
