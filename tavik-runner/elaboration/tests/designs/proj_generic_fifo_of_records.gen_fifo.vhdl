-- A FIFO over a generic element type, with its empty value and an image function as generics.
library ieee;
use ieee.std_logic_1164.all;

entity gen_fifo is
  generic (
    type data_t;
    EMPTY_VALUE : data_t;
    DEPTH       : positive := 4;
    function to_text(d : data_t) return string
  );
  port (
    clk, rst : in  std_ulogic;
    wr       : in  std_ulogic;
    din      : in  data_t;
    rd       : in  std_ulogic;
    dout     : out data_t;
    count    : buffer natural range 0 to DEPTH
  );
end entity gen_fifo;

architecture rtl of gen_fifo is
  type mem_t is array (0 to DEPTH - 1) of data_t;
  signal mem    : mem_t := (others => EMPTY_VALUE);
  signal wp, rp : natural range 0 to DEPTH - 1 := 0;
begin
  process (clk)
    variable n : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      n := count;
      if rst = '1' then
        wp <= 0;
        rp <= 0;
        n  := 0;
      else
        if wr = '1' and n < DEPTH then
          mem(wp) <= din;
          wp      <= (wp + 1) mod DEPTH;
          n       := n + 1;
          report "push " & to_text(din);
        end if;
        if rd = '1' and count > 0 then
          rp <= (rp + 1) mod DEPTH;
          n  := n - 1;
        end if;
      end if;
      count <= n;
    end if;
  end process;

  dout <= mem(rp) when count > 0 else EMPTY_VALUE;
end architecture rtl;
