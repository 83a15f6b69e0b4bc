-- Legacy RTL in the style of older code bases: std_logic_arith with std_logic_unsigned,
-- conv_integer/conv_std_logic_vector, arithmetic directly on std_logic_vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity legacy_counter is
  generic (WIDTH : integer := 8);
  port (
    clk    : in  std_logic;
    reset  : in  std_logic;
    load   : in  std_logic;
    din    : in  std_logic_vector(WIDTH - 1 downto 0);
    dout   : out std_logic_vector(WIDTH - 1 downto 0);
    index  : out integer range 0 to 2 ** WIDTH - 1;
    is_max : out std_logic
  );
end legacy_counter;

architecture behavioral of legacy_counter is
  signal count : std_logic_vector(WIDTH - 1 downto 0);
  signal wide  : std_logic_vector(WIDTH downto 0);
begin
  process (clk, reset)
  begin
    if reset = '1' then
      count <= (others => '0');
    elsif clk'event and clk = '1' then
      if load = '1' then
        count <= din;
      else
        count <= count + 1;
      end if;
    end if;
  end process;

  wide <= ('0' & count) + din;
  dout <= count;
  index <= conv_integer(count);
  is_max <= '1' when count = conv_std_logic_vector(2 ** WIDTH - 1, WIDTH) else '0';
end behavioral;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity legacy_alu is
  port (
    a, b : in  std_logic_vector(7 downto 0);
    sel  : in  std_logic_vector(1 downto 0);
    y    : out std_logic_vector(8 downto 0)
  );
end legacy_alu;

architecture rtl of legacy_alu is
begin
  process (a, b, sel)
    variable ua, ub : unsigned(7 downto 0);
    variable sa : signed(7 downto 0);
    variable sum : unsigned(8 downto 0);
  begin
    ua := unsigned(a);
    ub := unsigned(b);
    sa := signed(a);
    case sel is
      when "00" =>
        sum := unsigned(ext(a, 9)) + ub;
        y <= std_logic_vector(sum);
      when "01" => y <= std_logic_vector(sxt(std_logic_vector(sa), 9));
      when "10" => y <= conv_std_logic_vector(conv_integer(ua) * 2, 9);
      when others => y <= conv_std_logic_vector(shl(ua, conv_unsigned(1, 2)), 9);
    end case;
  end process;
end rtl;
