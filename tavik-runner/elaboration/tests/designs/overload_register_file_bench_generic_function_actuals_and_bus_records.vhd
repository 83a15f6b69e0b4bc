library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package regs is
  subtype addr_t is unsigned(3 downto 0);
  subtype data_t is std_logic_vector(15 downto 0);
  type reg_name is (ctrl, status, data, mask, irq);
  type bus_req is record addr : addr_t; wdata : data_t; we : std_logic; end record;
  type bus_rsp is record rdata : data_t; ack : std_logic; end record;
  constant idle_req : bus_req := (addr => (others => '0'), wdata => (others => '0'), we => '0');
  function addr_of(r : reg_name) return addr_t;
  function addr_of(n : natural) return addr_t;
  function to_req(a : addr_t; d : data_t) return bus_req;
  function to_req(r : reg_name; d : natural) return bus_req;
  function to_req(r : reg_name) return bus_req;
  function "+"(l : data_t; r : natural) return data_t;
  function image(r : bus_rsp) return string;
  function image(r : bus_req) return string;
end;
package body regs is
  function addr_of(r : reg_name) return addr_t is begin return to_unsigned(reg_name'pos(r) * 2, 4); end;
  function addr_of(n : natural) return addr_t is begin return to_unsigned(n, 4); end;
  function to_req(a : addr_t; d : data_t) return bus_req is begin return (addr => a, wdata => d, we => '1'); end;
  function to_req(r : reg_name; d : natural) return bus_req is
  begin return to_req(addr_of(r), std_logic_vector(to_unsigned(d, 16))); end;
  function to_req(r : reg_name) return bus_req is
  begin return (addr => addr_of(r), wdata => (others => '0'), we => '0'); end;
  function "+"(l : data_t; r : natural) return data_t is
  begin return std_logic_vector(unsigned(l) + r); end;
  function image(r : bus_rsp) return string is
  begin return "rsp(" & to_hstring(r.rdata) & "," & to_string(r.ack) & ")"; end;
  function image(r : bus_req) return string is
  begin return "req(" & to_hstring(r.addr) & "," & to_hstring(r.wdata) & "," & to_string(r.we) & ")"; end;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.regs.all;
entity regfile is
  generic (reset_val : data_t := x"0000"; function next_val(d : data_t) return data_t);
  port (clk, rst : in std_logic; req : in bus_req; rsp : out bus_rsp);
end;
architecture rtl of regfile is
  type mem_t is array (0 to 15) of data_t;
  signal mem : mem_t := (others => reset_val);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      rsp.ack <= '0';
      if rst = '1' then
        mem <= (others => reset_val);
      elsif req.we = '1' then
        mem(to_integer(req.addr)) <= req.wdata;
        rsp.ack <= '1';
      else
        rsp.rdata <= mem(to_integer(req.addr));
        mem(to_integer(req.addr)) <= next_val(mem(to_integer(req.addr)));
        rsp.ack <= '1';
      end if;
    end if;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.regs.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req_a, req_b : bus_req := idle_req;
  signal rsp_a, rsp_b : bus_rsp;
  signal stop : boolean := false;
  function incr(d : data_t) return data_t is begin return d + 1; end;
  function keep(d : data_t) return data_t is begin return d; end;
  function swap(d : data_t) return data_t is begin return d(7 downto 0) & d(15 downto 8); end;
  procedure cycle(signal c : in std_logic) is begin wait until rising_edge(c); wait for 1 ns; end;
  procedure write(signal r : out bus_req; signal c : in std_logic; reg : reg_name; v : natural) is
  begin r <= to_req(reg, v); cycle(c); r <= idle_req; end;
  procedure write(signal r : out bus_req; signal c : in std_logic; a : natural; v : data_t) is
  begin r <= to_req(addr_of(a), v); cycle(c); r <= idle_req; end;
  procedure read(signal r : out bus_req; signal c : in std_logic; reg : reg_name) is
  begin r <= to_req(reg); cycle(c); end;
  procedure read(signal r : out bus_req; signal c : in std_logic; a : natural) is
  begin r <= (addr => addr_of(a), wdata => (others => '0'), we => '0'); cycle(c); end;
begin
  clk <= not clk after 5 ns when not stop;
  ua : entity work.regfile generic map (reset_val => x"00FF", next_val => incr)
    port map (clk => clk, rst => rst, req => req_a, rsp => rsp_a);
  ub : entity work.regfile generic map (next_val => swap)
    port map (clk, rst, req_b, rsp_b);
  process
  begin
    cycle(clk); rst <= '0';
    write(req_a, clk, ctrl, 16#1234#);
    write(req_a, clk, 3, x"ABCD");
    read(req_a, clk, ctrl);
    report "a ctrl " & image(rsp_a);
    read(req_a, clk, ctrl);
    report "a ctrl again " & image(rsp_a);
    read(req_a, clk, 3);
    report "a 3 " & image(rsp_a);
    read(req_a, clk, mask);
    report "a mask " & image(rsp_a);
    write(req_b, clk, status, 16#00A5#);
    read(req_b, clk, status);
    report "b status " & image(rsp_b);
    read(req_b, clk, status);
    report "b status swapped " & image(rsp_b);
    report image(to_req(irq, 7)) & " " & image(to_req(addr_of(5), x"0001" + 2));
    report boolean'image(to_req(data) = (addr_of(data), (others => '0'), '0')) & " " & boolean'image(rsp_a /= rsp_b);
    stop <= true;
    wait;
  end process;
end;
