library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package stream_pkg is
  type stream_t is record
    data  : std_logic_vector(15 downto 0);
    valid : std_logic;
    last  : std_logic;
  end record;
  constant STREAM_IDLE : stream_t := (data => (others => '0'), valid => '0', last => '0');
  type int_queue_t is protected
    procedure push(v : integer);
    impure function pop return integer;
    impure function size return natural;
  end protected;
end package;
package body stream_pkg is
  type int_queue_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      value : integer;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable count : natural := 0;
    procedure push(v : integer) is
      variable n : node_ptr := new node_t'(value => v, next_node => null);
    begin
      if tail = null then head := n; else tail.next_node := n; end if;
      tail := n;
      count := count + 1;
    end procedure;
    impure function pop return integer is
      variable n : node_ptr := head;
      variable v : integer;
    begin
      assert n /= null report "pop from empty queue" severity failure;
      v := n.value;
      head := n.next_node;
      if head = null then tail := null; end if;
      deallocate(n);
      count := count - 1;
      return v;
    end function;
    impure function size return natural is begin return count; end function;
  end protected body;
end package body;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.stream_pkg.all;
entity fifo is
  generic (DEPTH : positive := 4);
  port (clk, rst : in std_logic; s_in : in stream_t; s_ready : out std_logic;
        m_out : out stream_t; m_ready : in std_logic);
end;
architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of stream_t;
  signal mem : mem_t;
  signal rd, wr : natural range 0 to DEPTH - 1 := 0;
  signal fill : natural range 0 to DEPTH := 0;
begin
  s_ready <= '1' when fill < DEPTH else '0';
  m_out <= mem(rd) when fill > 0 else STREAM_IDLE;
  process (clk)
    variable f : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd <= 0; wr <= 0; fill <= 0;
      else
        f := fill;
        if s_in.valid = '1' and f < DEPTH then
          mem(wr) <= s_in;
          wr <= (wr + 1) mod DEPTH;
          f := f + 1;
        end if;
        if m_ready = '1' and fill > 0 then
          rd <= (rd + 1) mod DEPTH;
          f := f - 1;
        end if;
        fill <= f;
      end if;
    end if;
  end process;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.stream_pkg.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal s_in, m_out : stream_t := STREAM_IDLE;
  signal s_ready, m_ready : std_logic;
  shared variable expected : int_queue_t;
  signal received : natural := 0;
  signal cycle : natural := 0;
begin
  clk <= not clk after 5 ns;
  dut : entity work.fifo generic map (DEPTH => 3)
    port map (clk => clk, rst => rst, s_in => s_in, s_ready => s_ready, m_out => m_out, m_ready => m_ready);
  producer : process
  begin
    wait for 20 ns;
    wait until falling_edge(clk);
    rst <= '0';
    for i in 1 to 10 loop
      s_in.data <= std_logic_vector(to_unsigned(i * 17, 16));
      s_in.valid <= '1';
      s_in.last <= '1' when i = 10 else '0';
      wait until rising_edge(clk) and s_ready = '1';
      expected.push(i * 17);
      wait until falling_edge(clk);
    end loop;
    s_in <= STREAM_IDLE;
    wait;
  end process;
  consumer : process (clk)
    variable toggle : boolean := false;
    variable exp : integer;
  begin
    if rising_edge(clk) then
      toggle := not toggle;
      if m_out.valid = '1' and m_ready = '1' then
        exp := expected.pop;
        assert to_integer(unsigned(m_out.data)) = exp
          report "mismatch " & to_hstring(m_out.data) & " /= " & integer'image(exp) severity error;
        received <= received + 1;
        if m_out.last = '1' then
          report "got " & integer'image(received + 1) & " words, queue left " & integer'image(expected.size);
          std.env.finish;
        end if;
      end if;
    end if;
  end process;
  m_ready <= '0' when cycle mod 3 = 2 else '1';
  process (clk) begin if rising_edge(clk) then cycle <= cycle + 1; end if; end process;
end;
