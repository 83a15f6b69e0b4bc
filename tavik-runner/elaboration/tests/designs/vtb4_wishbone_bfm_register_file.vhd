-- A Wishbone classic master BFM on a record of bus signals (one record port per direction) driving a
-- register file that inserts wait states and answers unmapped addresses with err; the bench writes,
-- reads back, checks byte selects and reports each transfer with its cycle count.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package wb_pkg is
  type wb_req_t is record
    cyc, stb, we : std_logic;
    adr : unsigned(3 downto 0);
    sel : std_logic_vector(1 downto 0);
    dat : std_logic_vector(15 downto 0);
  end record;
  type wb_rsp_t is record
    ack, err : std_logic;
    dat : std_logic_vector(15 downto 0);
  end record;
  constant wb_idle : wb_req_t := ('0', '0', '0', (others => '0'), "00", (others => '0'));
  type status_t is (ok, bus_error, timeout);

  procedure wb_cycle(signal clk : in std_logic; signal req : out wb_req_t; signal rsp : in wb_rsp_t;
                     we : std_logic; adr : natural; sel : std_logic_vector(1 downto 0);
                     wdata : std_logic_vector(15 downto 0); rdata : out std_logic_vector(15 downto 0);
                     status : out status_t; cycles : out natural);
end package;

package body wb_pkg is
  procedure wb_cycle(signal clk : in std_logic; signal req : out wb_req_t; signal rsp : in wb_rsp_t;
                     we : std_logic; adr : natural; sel : std_logic_vector(1 downto 0);
                     wdata : std_logic_vector(15 downto 0); rdata : out std_logic_vector(15 downto 0);
                     status : out status_t; cycles : out natural) is
    variable n : natural := 0;
  begin
    req <= (cyc => '1', stb => '1', we => we, adr => to_unsigned(adr, 4), sel => sel, dat => wdata);
    loop
      wait until rising_edge(clk);
      n := n + 1;
      if rsp.ack = '1' then
        status := ok;
        exit;
      elsif rsp.err = '1' then
        status := bus_error;
        exit;
      elsif n = 8 then
        status := timeout;
        exit;
      end if;
    end loop;
    rdata := rsp.dat;
    cycles := n;
    req <= wb_idle;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity wb_regs is
  port (clk : in std_logic; req : in wb_req_t; rsp : out wb_rsp_t);
end entity;

architecture rtl of wb_regs is
  type regs_t is array (0 to 3) of std_logic_vector(15 downto 0);
  signal regs : regs_t := (others => x"0000");
  signal waits : natural := 0;
begin
  process (clk)
    variable a : natural;
  begin
    if rising_edge(clk) then
      rsp <= ('0', '0', (others => '0'));
      if req.cyc = '1' and req.stb = '1' and rsp.ack = '0' and rsp.err = '0' then
        a := to_integer(req.adr);
        if a = 15 then
          null; -- never answers
        elsif a > 3 then
          rsp.err <= '1';
        elsif waits < a then
          waits <= waits + 1;
        else
          waits <= 0;
          rsp.ack <= '1';
          if req.we = '1' then
            for b in 0 to 1 loop
              if req.sel(b) = '1' then
                regs(a)(8 * b + 7 downto 8 * b) <= req.dat(8 * b + 7 downto 8 * b);
              end if;
            end loop;
          else
            rsp.dat <= regs(a);
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.wb_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  function to_slv(n : natural range 0 to 3) return std_logic_vector is
  begin
    case n is
      when 0 => return "00";
      when 1 => return "01";
      when 2 => return "10";
      when 3 => return "11";
    end case;
  end function;
  signal clk : std_logic := '0';
  signal req : wb_req_t := wb_idle;
  signal rsp : wb_rsp_t;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.wb_regs port map (clk, req, rsp);

  main : process
    variable rdata : std_logic_vector(15 downto 0);
    variable status : status_t;
    variable cycles : natural;
    function kind(we : std_logic) return string is
    begin
      case we is
        when '1' => return "write ";
        when others => return "read ";
      end case;
    end function;
    procedure xfer(we : std_logic; adr : natural; sel : std_logic_vector(1 downto 0);
                   wdata : std_logic_vector(15 downto 0)) is
    begin
      wb_cycle(clk, req, rsp, we, adr, sel, wdata, rdata, status, cycles);
      report kind(we) & integer'image(adr) & " sel " & to_string(sel) &
        ": " & status_t'image(status) & " in " & integer'image(cycles) & " cycles, data " & to_hstring(rdata);
    end procedure;
  begin
    wait until rising_edge(clk);
    for a in 0 to 3 loop
      xfer('1', a, "11", x"A0B0" or x"000" & "00" & to_slv(a));
    end loop;
    xfer('1', 2, "01", x"FF5A");
    xfer('1', 3, "10", x"C3FF");
    for a in 0 to 3 loop
      xfer('0', a, "11", x"0000");
    end loop;
    xfer('0', 6, "11", x"0000");
    xfer('1', 15, "11", x"1234");
    assert status = timeout report "expected a timeout" severity failure;
    running <= false;
    wait;
  end process;
end architecture;
