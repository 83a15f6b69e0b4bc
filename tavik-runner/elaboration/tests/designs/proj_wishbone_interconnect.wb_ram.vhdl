-- A RAM slave with a generic number of wait states before each acknowledge.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity wb_ram is
  generic (
    WORDS       : positive := 16;
    WAIT_STATES : natural  := 1
  );
  port (
    clk : in  std_ulogic;
    req : in  wb32_req_t;
    rsp : out wb32_rsp_t
  );
end entity wb_ram;

architecture rtl of wb_ram is
  type ram_t is array (0 to WORDS - 1) of std_ulogic_vector(31 downto 0);
  signal ram   : ram_t := (others => (others => '0'));
  signal count : natural range 0 to WAIT_STATES := 0;
  signal ack   : std_ulogic := '0';
begin
  process (clk)
    variable a : natural range 0 to WORDS - 1;
  begin
    if rising_edge(clk) then
      ack <= '0';
      if req.cyc = '1' and req.stb = '1' and ack = '0' then
        if count = WAIT_STATES then
          count <= 0;
          ack   <= '1';
          a     := to_integer(unsigned(req.adr(clog2(WORDS) + 1 downto 2)));
          if req.we = '1' then
            for b in req.sel'range loop
              if req.sel(b) = '1' then
                ram(a)(8 * b + 7 downto 8 * b) <= req.dat(8 * b + 7 downto 8 * b);
              end if;
            end loop;
          else
            rsp.dat <= ram(a);
          end if;
        else
          count <= count + 1;
        end if;
      end if;
    end if;
  end process;

  rsp.ack <= ack;
  rsp.err <= '0';
end architecture rtl;
