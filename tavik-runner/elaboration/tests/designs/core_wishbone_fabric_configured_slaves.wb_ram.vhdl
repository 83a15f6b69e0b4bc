library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library wblib;
use wblib.wb_pkg.all;

entity wb_ram is
  generic (WORDS : positive := 16);
  port (
    clk : in std_ulogic;
    req : in wb_req_t;
    rsp : out wb_rsp_t);
end entity;

architecture rtl of wb_ram is
  type mem_t is array (0 to WORDS - 1) of std_ulogic_vector(31 downto 0);
  signal mem : mem_t := (others => (others => '0'));
  signal ack : std_ulogic := '0';
begin
  process (clk)
    variable a : natural range 0 to WORDS - 1;
  begin
    if rising_edge(clk) then
      ack <= req.cyc and req.stb and not ack;
      a := to_integer(unsigned(req.adr(log2ceil(WORDS) + 1 downto 2)));
      if req.cyc = '1' and req.stb = '1' and req.we = '1' and ack = '0' then
        for b in 0 to 3 loop
          if req.sel(b) = '1' then
            mem(a)(8 * b + 7 downto 8 * b) <= req.dat(8 * b + 7 downto 8 * b);
          end if;
        end loop;
      end if;
      rsp.dat <= mem(a);
    end if;
  end process;
  rsp.ack <= ack;
  rsp.err <= '0';
end architecture;
