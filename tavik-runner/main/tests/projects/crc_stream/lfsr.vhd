library ieee;
use ieee.std_logic_1164.all;

-- Galois LFSR with a tap mask; a zero seed is replaced by one.
entity lfsr is
  generic (WIDTH : positive := 16; TAPS : std_ulogic_vector; SEED : std_ulogic_vector);
  port (clk : in std_ulogic; rst : in std_ulogic; en : in std_ulogic;
        q : out std_ulogic_vector(WIDTH - 1 downto 0));
end entity lfsr;

architecture rtl of lfsr is
  signal state : std_ulogic_vector(WIDTH - 1 downto 0);
begin
  assert TAPS'length = WIDTH and SEED'length = WIDTH report "TAPS and SEED must be WIDTH bits" severity failure;
  q <= state;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= SEED when SEED /= (SEED'range => '0') else (0 => '1', others => '0');
      elsif en = '1' then
        if state(0) = '1' then
          state <= ('0' & state(WIDTH - 1 downto 1)) xor TAPS;
        else
          state <= '0' & state(WIDTH - 1 downto 1);
        end if;
      end if;
    end if;
  end process;
end architecture rtl;
