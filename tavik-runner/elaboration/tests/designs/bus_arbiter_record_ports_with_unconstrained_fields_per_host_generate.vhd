library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_req_t is record
    addr : std_ulogic_vector(15 downto 0);
    data : std_ulogic_vector;          -- width fixed by the user
    we   : std_ulogic;
    stb  : std_ulogic;
  end record;
  type bus_rsp_t is record
    data : std_ulogic_vector;
    ack  : std_ulogic;
  end record;
  type bus_req_arr_t is array (natural range <>) of bus_req_t;
  type bus_rsp_arr_t is array (natural range <>) of bus_rsp_t;
  function onehot_to_idx_f(v : std_ulogic_vector) return natural;
  function rr_next_f(req : std_ulogic_vector; last : natural) return natural;
end package;
package body bus_pkg is
  function onehot_to_idx_f(v : std_ulogic_vector) return natural is
  begin
    for i in v'range loop
      if v(i) = '1' then return i; end if;
    end loop;
    return 0;
  end function;
  function rr_next_f(req : std_ulogic_vector; last : natural) return natural is
    constant n : natural := req'length;
    variable k : natural;
  begin
    for i in 1 to n loop
      k := (last + i) mod n;
      if req(req'low + k) = '1' then return k; end if;
    end loop;
    return last;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;
entity bus_arbiter is
  generic (NUM_HOSTS : positive := 3; DW : positive := 16);
  port (clk : in std_ulogic; rst : in std_ulogic;
        host_req_i : in bus_req_arr_t(0 to NUM_HOSTS - 1)(data(DW - 1 downto 0));
        host_rsp_o : out bus_rsp_arr_t(0 to NUM_HOSTS - 1)(data(DW - 1 downto 0));
        dev_req_o  : out bus_req_t(data(DW - 1 downto 0));
        dev_rsp_i  : in bus_rsp_t(data(DW - 1 downto 0)));
end entity;
architecture rtl of bus_arbiter is
  signal owner : natural range 0 to NUM_HOSTS - 1 := 0;
  signal busy  : std_ulogic := '0';
  signal reqs  : std_ulogic_vector(0 to NUM_HOSTS - 1);
begin
  gen_req : for i in reqs'range generate
    reqs(i) <= host_req_i(i).stb;
  end generate;

  process(clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        owner <= 0; busy <= '0';
      elsif busy = '0' then
        if (or reqs) = '1' then
          owner <= rr_next_f(reqs, owner);
          busy <= '1';
        end if;
      elsif dev_rsp_i.ack = '1' then
        busy <= '0';
      end if;
    end if;
  end process;

  dev_req_o <= host_req_i(owner) when busy = '1'
               else (addr => (others => '0'), data => (DW - 1 downto 0 => '0'), we => '0', stb => '0');
  gen_rsp : for i in 0 to NUM_HOSTS - 1 generate
    host_rsp_o(i).data <= dev_rsp_i.data;
    host_rsp_o(i).ack <= dev_rsp_i.ack when busy = '1' and owner = i else '0';
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;
entity scratch_mem is
  generic (DW : positive; WORDS : positive := 8);
  port (clk : in std_ulogic; req_i : in bus_req_t(data(DW - 1 downto 0)); rsp_o : out bus_rsp_t(data(DW - 1 downto 0)));
end entity;
architecture rtl of scratch_mem is
  type mem_t is array (0 to WORDS - 1) of std_ulogic_vector(DW - 1 downto 0);
  signal mem : mem_t := (others => (others => '0'));
begin
  process(clk)
    variable a : natural;
  begin
    if rising_edge(clk) then
      rsp_o.ack <= '0';
      if req_i.stb = '1' and rsp_o.ack = '0' then
        a := to_integer(unsigned(req_i.addr)) mod WORDS;
        if req_i.we = '1' then mem(a) <= req_i.data; end if;
        rsp_o.data <= mem(a);
        rsp_o.ack <= '1';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;
entity tb is end;
architecture sim of tb is
  constant N : positive := 3;
  constant DW : positive := 16;
  signal clk : std_ulogic := '0';
  signal rst : std_ulogic := '1';
  signal hreq : bus_req_arr_t(0 to N - 1)(data(DW - 1 downto 0));
  signal hrsp : bus_rsp_arr_t(0 to N - 1)(data(DW - 1 downto 0));
  signal dreq : bus_req_t(data(DW - 1 downto 0));
  signal drsp : bus_rsp_t(data(DW - 1 downto 0));
  signal finished : std_ulogic_vector(0 to N - 1) := (others => '0');
begin
  clk <= not clk after 5 ns;
  rst <= '0' after 20 ns;
  arb : entity work.bus_arbiter generic map (NUM_HOSTS => N, DW => DW)
    port map (clk, rst, hreq, hrsp, dreq, drsp);
  mem : entity work.scratch_mem generic map (DW => DW) port map (clk, dreq, drsp);

  gen_host : for h in 0 to N - 1 generate
    process
      variable got : std_ulogic_vector(DW - 1 downto 0);
    begin
      hreq(h) <= (addr => (others => '0'), data => (DW - 1 downto 0 => '0'), we => '0', stb => '0');
      wait until rst = '0';
      wait until rising_edge(clk);
      -- write own slot, then read it back
      hreq(h) <= (addr => std_ulogic_vector(to_unsigned(h, 16)),
                  data => std_ulogic_vector(to_unsigned(16#A000# + h * 16#11#, DW)), we => '1', stb => '1');
      wait until rising_edge(clk) and hrsp(h).ack = '1';
      hreq(h).stb <= '0';
      wait until rising_edge(clk);
      hreq(h).we <= '0'; hreq(h).stb <= '1';
      wait until rising_edge(clk) and hrsp(h).ack = '1';
      got := hrsp(h).data;
      hreq(h).stb <= '0';
      report "host " & integer'image(h) & " read " & to_hstring(got) & " at " & to_string(now);
      assert got = std_ulogic_vector(to_unsigned(16#A000# + h * 16#11#, DW))
        report "host " & integer'image(h) & " mismatch" severity error;
      finished(h) <= '1';
      wait;
    end process;
  end generate;

  process
  begin
    wait until (and finished) = '1' for 1 us;
    assert (and finished) = '1' report "timeout" severity failure;
    report "all hosts done, last owner index " & integer'image(onehot_to_idx_f("0010"));
    std.env.stop(0);
  end process;
end architecture;
