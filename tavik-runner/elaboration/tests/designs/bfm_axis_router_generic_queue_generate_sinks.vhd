package gq_pkg is
  generic (type elem_t; DEPTH : positive := 64);
  type queue_t is protected
    procedure push(v : elem_t);
    impure function pop return elem_t;
    impure function count return natural;
  end protected;
end package;

package body gq_pkg is
  type queue_t is protected body
    type store_t is array (0 to DEPTH - 1) of elem_t;
    variable store : store_t;
    variable rd, wr, n : natural := 0;
    procedure push(v : elem_t) is
    begin
      assert n < DEPTH report "queue overflow" severity failure;
      store(wr) := v;
      wr := (wr + 1) mod DEPTH;
      n := n + 1;
    end procedure;
    impure function pop return elem_t is
      variable v : elem_t;
    begin
      assert n > 0 report "queue underflow" severity failure;
      v := store(rd);
      rd := (rd + 1) mod DEPTH;
      n := n - 1;
      return v;
    end function;
    impure function count return natural is begin return n; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axis_pkg is
  type axis_t is record
    tdata : std_logic_vector(15 downto 0);
    tkeep : std_logic_vector(1 downto 0);
    tlast : std_logic;
    tvalid : std_logic;
  end record;
  type axis_array_t is array (natural range <>) of axis_t;
  constant AXIS_IDLE : axis_t := (tdata => (others => '0'), tkeep => "00", tlast => '0', tvalid => '0');
  type beat_t is record
    data : natural;
    last : boolean;
  end record;
  package beat_q is new work.gq_pkg generic map (elem_t => beat_t, DEPTH => 128);

  procedure axis_send(signal clk : in std_logic; signal m : out axis_t; signal ready : in std_logic;
                      data : natural; last : boolean; timeout : time := 1 us);
  procedure axis_recv(signal clk : in std_logic; signal s : in axis_t; signal ready : out std_logic;
                      variable beat : out beat_t; variable ok : out boolean);
end package;

package body axis_pkg is
  procedure axis_send(signal clk : in std_logic; signal m : out axis_t; signal ready : in std_logic;
                      data : natural; last : boolean; timeout : time := 1 us) is
    variable t0 : time;
  begin
    m.tdata <= std_logic_vector(to_unsigned(data, 16));
    m.tkeep <= "11";
    m.tlast <= '1' when last else '0';
    m.tvalid <= '1';
    t0 := now;
    loop
      wait until rising_edge(clk) for timeout - (now - t0);
      if now - t0 >= timeout then
        report "send timeout for " & integer'image(data) severity error;
        exit;
      end if;
      exit when ready = '1';
    end loop;
    m.tvalid <= '0';
    m.tlast <= '0';
  end procedure;

  procedure axis_recv(signal clk : in std_logic; signal s : in axis_t; signal ready : out std_logic;
                      variable beat : out beat_t; variable ok : out boolean) is
    alias valid is s.tvalid;
  begin
    ready <= '1';
    wait until rising_edge(clk) and valid = '1' for 2 us;
    ok := valid = '1';
    beat := (data => to_integer(unsigned(s.tdata)), last => s.tlast = '1');
    ready <= '0';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axis_pkg.all;

-- Routes each packet to the output that its first beat names, adding a running sum as its last beat.
entity axis_router is
  generic (N_OUT : positive := 2);
  port (clk, rst : in std_logic;
        s : in axis_t; s_ready : out std_logic;
        m : out axis_array_t(0 to N_OUT - 1); m_ready : in std_logic_vector(0 to N_OUT - 1));
end;

architecture rtl of axis_router is
  type state_t is (HEADER, BODY_BEATS, TRAILER);
  signal state : state_t := HEADER;
  signal port_sel : natural range 0 to N_OUT - 1 := 0;
  signal sum : unsigned(15 downto 0) := (others => '0');
  signal out_r : axis_array_t(0 to N_OUT - 1) := (others => AXIS_IDLE);
  signal ready_i : std_logic;
begin
  m <= out_r;
  ready_i <= '1' when state = HEADER or (state = BODY_BEATS and (out_r(port_sel).tvalid = '0' or
                                                                m_ready(port_sel) = '1')) else '0';
  s_ready <= ready_i;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= HEADER;
        out_r <= (others => AXIS_IDLE);
      else
        for i in out_r'range loop
          if out_r(i).tvalid = '1' and m_ready(i) = '1' then
            out_r(i).tvalid <= '0';
            out_r(i).tlast <= '0';
          end if;
        end loop;
        case state is
          when HEADER =>
            if s.tvalid = '1' then
              port_sel <= to_integer(unsigned(s.tdata)) mod N_OUT;
              sum <= (others => '0');
              state <= BODY_BEATS;
            end if;
          when BODY_BEATS =>
            if s.tvalid = '1' and ready_i = '1' then
              out_r(port_sel).tdata <= s.tdata;
              out_r(port_sel).tkeep <= s.tkeep;
              out_r(port_sel).tlast <= '0';
              out_r(port_sel).tvalid <= '1';
              sum <= sum + unsigned(s.tdata);
              if s.tlast = '1' then state <= TRAILER; end if;
            end if;
          when TRAILER =>
            if out_r(port_sel).tvalid = '0' or m_ready(port_sel) = '1' then
              out_r(port_sel).tdata <= std_logic_vector(sum);
              out_r(port_sel).tlast <= '1';
              out_r(port_sel).tvalid <= '1';
              state <= HEADER;
            end if;
        end case;
      end if;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axis_pkg.all;

entity tb is
  generic (N_PACKETS : natural := 6);
end;

architecture sim of tb is
  constant N_OUT : positive := 3;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal s : axis_t := AXIS_IDLE;
  signal s_ready : std_logic;
  signal m : axis_array_t(0 to N_OUT - 1);
  signal m_ready : std_logic_vector(0 to N_OUT - 1) := (others => '0');
  signal running : boolean := true;
  shared variable expected : beat_q.queue_t;
  type counts_t is array (0 to N_OUT - 1) of natural;
  signal beats_out : counts_t := (others => 0);
  signal last_seen_at : time := 0 ns;
  signal sink_done : std_logic_vector(0 to N_OUT - 1) := (others => '0');
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.axis_router generic map (N_OUT => N_OUT)
    port map (clk => clk, rst => rst, s => s, s_ready => s_ready, m => m, m_ready => m_ready);

  source : process
    variable sum : natural;
    variable len : natural;
  begin
    wait for 17 ns;
    rst <= '0';
    wait until rising_edge(clk);
    for p in 0 to N_PACKETS - 1 loop
      axis_send(clk, s, s_ready, p mod N_OUT, false);
      len := 1 + (p * 3) mod 5;
      sum := 0;
      for b in 0 to len - 1 loop
        axis_send(clk, s, s_ready, 100 * p + b, b = len - 1);
        sum := sum + 100 * p + b;
      end loop;
    end loop;
    wait;
  end process;

  -- One sink per output; each checks its beats against a model of the router.
  sinks : for i in 0 to N_OUT - 1 generate
    sink : process
      variable beat : beat_t;
      variable ok : boolean;
      variable sum : natural := 0;
      variable packets : natural := 0;
      variable beats : natural := 0;
    begin
      wait until rst = '0';
      loop
        axis_recv(clk, m(i), m_ready(i), beat, ok);
        exit when not ok;
        beats := beats + 1;
        if beat.last then
          report "out " & integer'image(i) & " packet " & integer'image(packets) & " sum " &
                 integer'image(beat.data) & (1 to 1 => ' ') & boolean'image(beat.data = sum mod 65536);
          sum := 0;
          packets := packets + 1;
        else
          sum := sum + beat.data;
        end if;
        -- Back-pressure that differs per output.
        for k in 1 to i loop
          wait until rising_edge(clk);
        end loop;
      end loop;
      beats_out(i) <= beats;
      sink_done(i) <= '1';
      wait;
    end process;
  end generate;

  valid_watch : process (m(1).tvalid)
  begin
    if m(1).tvalid'event and m(1).tvalid = '1' then
      last_seen_at <= now;
    end if;
  end process;

  finish : process
    variable total : natural := 0;
  begin
    wait until sink_done = (sink_done'range => '1');
    for i in beats_out'range loop
      total := total + beats_out(i);
      report "beats out " & integer'image(i) & ": " & integer'image(beats_out(i));
    end loop;
    report "total " & integer'image(total) & " last valid on out 1 at " & time'image(last_seen_at)
           & " s stable " & boolean'image(s.tvalid'stable(100 ns));
    running <= false;
    std.env.finish;
  end process;
end;
