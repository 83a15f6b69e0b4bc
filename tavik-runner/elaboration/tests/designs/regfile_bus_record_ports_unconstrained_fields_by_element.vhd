-- Register files on a bus: record ports with unconstrained fields associated element by element, buffer
-- array ports with element constraints and defaults from generics, and a reduction over an array of responses.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package bus_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type req_t is record addr : unsigned; wr : std_logic; wdata : std_logic_vector; end record;
  type rsp_t is record rdata : std_logic_vector; ack : std_logic; end record;
  function or_reduce(v : slv_array) return std_logic_vector;
end;
package body bus_pkg is
  function or_reduce(v : slv_array) return std_logic_vector is
    variable r : std_logic_vector(v(v'low)'range) := (others => '0');
  begin
    for i in v'range loop r := r or v(i); end loop; return r;
  end;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.bus_pkg.all;
entity regfile is
  generic (N : positive; BASE : natural; W : positive := 8; RESET_VAL : std_logic_vector(W-1 downto 0) := (others => '0'));
  port (clk : in std_logic; req : in req_t; rsp : out rsp_t; regs : buffer slv_array(0 to N-1)(W-1 downto 0) := (others => RESET_VAL));
end;
architecture rtl of regfile is
  signal hit : boolean;
begin
  hit <= to_integer(req.addr) >= BASE and to_integer(req.addr) < BASE + N;
  process (clk) begin
    if rising_edge(clk) then
      rsp.ack <= '0'; rsp.rdata <= (rsp.rdata'range => '0');
      if hit then
        if req.wr = '1' then regs(to_integer(req.addr) - BASE) <= req.wdata(W-1 downto 0);
        else rsp.rdata <= (rsp.rdata'range => '0'); rsp.rdata(W-1 downto 0) <= regs(to_integer(req.addr) - BASE); end if;
        rsp.ack <= '1';
      end if;
    end if;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.bus_pkg.all;
entity tb is end;
architecture sim of tb is
  constant AW : positive := 6; constant DW : positive := 16;
  signal clk : std_logic := '0'; signal done : boolean := false;
  signal addr : unsigned(AW-1 downto 0) := (others => '0');
  signal wr : std_logic := '0'; signal wdata : std_logic_vector(DW-1 downto 0) := (others => '0');
  signal rd : slv_array(0 to 1)(DW-1 downto 0); signal ack : std_logic_vector(0 to 1);
  signal regs_a : slv_array(0 to 3)(7 downto 0);
  signal regs_b : slv_array(0 to 1)(11 downto 0);
  signal rdata : std_logic_vector(DW-1 downto 0);
begin
  clk <= not clk after 5 ns when not done;
  ua : entity work.regfile generic map (4, 0, RESET_VAL => x"A5")
       port map (clk => clk, req.addr => addr, req.wr => wr, req.wdata => wdata,
                 rsp.rdata => rd(0), rsp.ack => ack(0), regs => regs_a);
  ub : entity work.regfile generic map (N => 2, BASE => 8, W => 12)
       port map (clk, req.addr => addr, req.wr => wr, req.wdata => wdata, rsp.rdata => rd(1), rsp.ack => ack(1), regs => regs_b);
  rdata <= or_reduce(rd);
  process
    procedure write(a : natural; d : std_logic_vector) is begin
      addr <= to_unsigned(a, AW); wr <= '1'; wdata <= std_logic_vector(resize(unsigned(d), DW));
      wait until rising_edge(clk); wr <= '0';
    end;
    procedure read(a : natural; expect : std_logic_vector) is begin
      addr <= to_unsigned(a, AW); wr <= '0';
      wait until rising_edge(clk); wait until falling_edge(clk);
      report "read " & integer'image(a) & " = " & to_hstring(rdata) & " ack=" & to_string(ack);
      assert rdata = std_logic_vector(resize(unsigned(expect), DW)) report "mismatch at " & integer'image(a) severity error;
    end;
  begin
    wait for 1 ns;
    report "reset regs_a(0)=" & to_hstring(regs_a(0)) & " regs_b(1)=" & to_hstring(regs_b(1));
    write(1, x"3C"); write(9, x"ABC"); write(3, x"7F");
    read(1, x"3C"); read(9, x"ABC"); read(3, x"7F"); read(0, x"A5"); read(8, x"000");
    read(20, x"0000");
    report "regs_a=" & to_hstring(regs_a(0)) & to_hstring(regs_a(1)) & to_hstring(regs_a(2)) & to_hstring(regs_a(3));
    done <= true; wait;
  end process;
end;
