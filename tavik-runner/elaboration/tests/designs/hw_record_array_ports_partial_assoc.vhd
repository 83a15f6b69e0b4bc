-- A register file and a scoreboard exchanging arrays of records through ports, with record ports associated
-- element by element, unconstrained record elements and record aggregates in port maps.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_types is
  type req_t is record
    valid : std_logic;
    write : std_logic;
    addr : unsigned(2 downto 0);
    data : std_logic_vector;
  end record;
  type rsp_t is record
    ready : std_logic;
    data : std_logic_vector(15 downto 0);
  end record;
  type rsp_array is array (natural range <>) of rsp_t;
  subtype req16_t is req_t(data(15 downto 0));
  type req_array is array (natural range <>) of req16_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_types.all;

entity regfile is
  port (clk : in std_logic; req : in req_t; rsp : out rsp_t);
end entity;

architecture rtl of regfile is
  type mem_t is array (0 to 7) of std_logic_vector(req.data'range);
  signal mem : mem_t := (others => (others => '0'));
begin
  process (clk) begin
    if rising_edge(clk) then
      rsp.ready <= '0';
      if req.valid = '1' then
        if req.write = '1' then
          mem(to_integer(req.addr)) <= req.data;
        end if;
        rsp.data <= mem(to_integer(req.addr));
        rsp.ready <= '1';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_types.all;

entity tb is
end entity;

architecture sim of tb is
  constant PORTS : positive := 3;
  signal clk : std_logic := '0';
  signal reqs : req_array(0 to PORTS - 1) := (others => (valid => '0', write => '0', addr => "000", data => x"0000"));
  signal rsps : rsp_array(0 to PORTS - 1);
  signal valid2, write2 : std_logic := '0';
  signal addr2 : unsigned(2 downto 0) := "000";
  signal data2 : std_logic_vector(15 downto 0) := x"0000";
  signal ready2 : std_logic;
  signal rdata2 : std_logic_vector(15 downto 0);
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;

  rf : for i in 0 to 1 generate
    u : entity work.regfile port map (clk => clk, req => reqs(i), rsp => rsps(i));
  end generate;

  -- third register file wired field by field from separate signals
  u2 : entity work.regfile port map (
    clk => clk,
    req.valid => valid2, req.write => write2, req.addr => addr2, req.data => data2,
    rsp.ready => ready2, rsp.data => rdata2);

  process
    function bit_of(b : boolean) return std_logic is
    begin
      if b then return '1'; else return '0'; end if;
    end function;
    function verb(w : boolean) return string is
    begin
      if w then return " write "; else return " read "; end if;
    end function;
    procedure access_port(p : natural; w : boolean; a : natural; d : std_logic_vector(15 downto 0)) is
    begin
      if p < 2 then
        reqs(p) <= (valid => '1', write => bit_of(w), addr => to_unsigned(a, 3), data => d);
      else
        valid2 <= '1'; write2 <= bit_of(w); addr2 <= to_unsigned(a, 3); data2 <= d;
      end if;
      wait until rising_edge(clk);
      if p < 2 then reqs(p).valid <= '0'; else valid2 <= '0'; end if;
      wait for 1 ns;
      if p < 2 then
        report "port " & integer'image(p) & verb(w) & integer'image(a) & " -> "
          & to_hstring(rsps(p).data) & " ready " & std_logic'image(rsps(p).ready);
      else
        report "port 2" & verb(w) & integer'image(a) & " -> " & to_hstring(rdata2)
          & " ready " & std_logic'image(ready2);
      end if;
    end procedure;
  begin
    wait until rising_edge(clk);
    access_port(0, true, 3, x"1111");
    access_port(1, true, 3, x"2222");
    access_port(2, true, 3, x"3333");
    access_port(0, false, 3, x"0000");
    access_port(1, false, 3, x"0000");
    access_port(2, false, 3, x"0000");
    access_port(2, true, 7, x"BEEF");
    access_port(2, false, 7, x"0000");
    report "element widths " & integer'image(reqs(0).data'length) & " " & integer'image(rsps'length)
      & " ascending " & boolean'image(reqs(1).data'ascending);
    finished <= true;
    wait;
  end process;
end architecture;
