library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (N : integer := 2000);
end entity;

architecture bench of tb is
  type req_t is record
    valid : std_logic;
    we    : std_logic;
    addr  : std_logic_vector(7 downto 0);
    wdata : std_logic_vector(31 downto 0);
    be    : std_logic_vector(3 downto 0);
  end record;
  type rsp_t is record
    ready : std_logic;
    rdata : std_logic_vector(31 downto 0);
    err   : std_logic;
  end record;
  type txn_t is record
    write : boolean;
    addr  : std_logic_vector(7 downto 0);
    data  : std_logic_vector(31 downto 0);
    be    : std_logic_vector(3 downto 0);
  end record;
  constant REQ_IDLE : req_t := (valid => '0', we => '0', addr => (others => '0'),
                                wdata => (others => '0'), be => (others => '0'));

  signal clk : std_logic := '0';
  signal done : boolean := false;
  signal req : req_t := REQ_IDLE;
  signal rsp : rsp_t := (ready => '0', rdata => (others => '0'), err => '0');

  procedure bus_transfer(variable t : inout txn_t; signal clk_i : in std_logic;
                         signal req_o : out req_t; signal rsp_i : in rsp_t) is
  begin
    req_o.valid <= '1';
    req_o.we <= '1' when t.write else '0';
    req_o.addr <= t.addr;
    req_o.wdata <= t.data;
    req_o.be <= t.be;
    loop
      wait until rising_edge(clk_i);
      exit when rsp_i.ready = '1';
    end loop;
    if not t.write then
      t.data := rsp_i.rdata;
    end if;
    req_o <= REQ_IDLE;
  end procedure;
begin
  clk <= not clk after 5 ns when not done;

  -- Register file slave: answers one cycle after a request.
  slave : process (clk)
    type mem_t is array (0 to 255) of std_logic_vector(31 downto 0);
    variable mem : mem_t := (others => (others => '0'));
    variable i : natural;
  begin
    if rising_edge(clk) then
      rsp.ready <= '0';
      if req.valid = '1' and rsp.ready = '0' then
        i := to_integer(unsigned(req.addr));
        if req.we = '1' then
          for b in 0 to 3 loop
            if req.be(b) = '1' then
              mem(i)(8 * b + 7 downto 8 * b) := req.wdata(8 * b + 7 downto 8 * b);
            end if;
          end loop;
        else
          rsp.rdata <= mem(i);
        end if;
        rsp.err <= '1' when req.addr = x"ff" else '0';
        rsp.ready <= '1';
      end if;
    end if;
  end process;

  stimulus : process
    variable t : txn_t;
    variable seed : natural := 5;
    variable expect : std_logic_vector(31 downto 0);
    variable errors, reads : natural := 0;
    variable sum : unsigned(31 downto 0) := (others => '0');
  begin
    wait until rising_edge(clk);
    for i in 0 to N - 1 loop
      seed := (seed * 75 + 74) mod 65537;
      t.write := true;
      t.addr := std_logic_vector(to_unsigned(seed mod 256, 8));
      t.data := std_logic_vector(to_unsigned(seed, 16)) & std_logic_vector(to_unsigned(i mod 65536, 16));
      t.be := "1111";
      expect := t.data;
      bus_transfer(t, clk, req, rsp);
      t.write := false;
      t.data := (others => '0');
      bus_transfer(t, clk, req, rsp);
      reads := reads + 1;
      if t.data /= expect then
        errors := errors + 1;
      end if;
      sum := sum + unsigned(t.data);
    end loop;
    report "bfm reads=" & integer'image(reads) & " errors=" & integer'image(errors)
      & " sum=" & to_hstring(sum) & " at " & time'image(now);
    done <= true;
    wait;
  end process;
end architecture;
