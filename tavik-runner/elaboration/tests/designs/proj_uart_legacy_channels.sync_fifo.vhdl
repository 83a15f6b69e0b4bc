library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use work.oc_pkg.all;

entity sync_fifo is
  generic (WIDTH : integer := 8; DEPTH : integer := 4);
  port (
    clk, rst : in  std_logic;
    wr       : in  std_logic;
    din      : in  std_logic_vector(WIDTH - 1 downto 0);
    rd       : in  std_logic;
    dout     : out std_logic_vector(WIDTH - 1 downto 0);
    empty    : out std_logic;
    full     : out std_logic);
end sync_fifo;

architecture rtl of sync_fifo is
  constant AW : integer := log2(DEPTH);
  type mem_type is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem    : mem_type;
  signal wp, rp : std_logic_vector(AW - 1 downto 0);
  signal count  : std_logic_vector(AW downto 0);
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if rst = '1' then
        wp    <= (others => '0');
        rp    <= (others => '0');
        count <= (others => '0');
      else
        if wr = '1' and count /= conv_std_logic_vector(DEPTH, AW + 1) then
          mem(conv_integer(wp)) <= din;
          wp <= wp + 1;
        end if;
        if rd = '1' and count /= 0 then
          rp <= rp + 1;
        end if;
        if (wr = '1' and count /= DEPTH) and not (rd = '1' and count /= 0) then
          count <= count + 1;
        elsif not (wr = '1' and count /= DEPTH) and (rd = '1' and count /= 0) then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process;

  dout  <= mem(conv_integer(rp));
  empty <= '1' when count = 0 else '0';
  full  <= '1' when conv_integer(count) = DEPTH else '0';
end rtl;
