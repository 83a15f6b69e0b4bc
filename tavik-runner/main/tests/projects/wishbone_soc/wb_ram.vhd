library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity wb_ram is
  generic (WORDS : positive := 16);
  port (clk : in std_ulogic; req : in wb_req_t; rsp : out wb_rsp_t);
end entity wb_ram;

-- Answers reads with the address itself, writes ignored: a stand-in for the real memory.
architecture echo of wb_ram is
begin
  rsp.ack <= req.cyc and req.stb;
  rsp.dat <= req.adr;
end architecture echo;

-- Acknowledges in the cycle after the strobe.
architecture registered of wb_ram is
  type mem_t is array (0 to WORDS - 1) of wb_data_t;
  signal mem : mem_t := (others => (others => '0'));
  signal ack : std_ulogic := '0';
begin
  rsp.ack <= ack;
  process (clk)
    variable a : natural;
  begin
    if rising_edge(clk) then
      ack <= '0';
      if req.cyc = '1' and req.stb = '1' and ack = '0' then
        a := to_integer(unsigned(req.adr(11 downto 0))) mod WORDS;
        if req.we = '1' then
          mem(a) <= req.dat;
        end if;
        rsp.dat <= mem(a);
        ack <= '1';
      end if;
    end if;
  end process;
end architecture registered;
