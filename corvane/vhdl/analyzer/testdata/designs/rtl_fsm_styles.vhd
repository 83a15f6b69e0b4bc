-- State machines in one-, two- and three-process style, with encodings
-- given by attributes, enumeration attributes and a Moore/Mealy mix.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fsm_one is
  port (
    clk, rst_n : in  std_logic;
    start      : in  std_logic;
    done       : out std_logic;
    state_dbg  : out std_logic_vector(1 downto 0)
  );
end entity;

architecture rtl of fsm_one is
  type state_t is (IDLE, LOAD, RUN, FINISH);
  attribute enum_encoding : string;
  attribute enum_encoding of state_t : type is "00 01 10 11";
  signal state : state_t;
  signal cnt   : unsigned(3 downto 0);
  attribute fsm_encoding : string;
  attribute fsm_encoding of state : signal is "one_hot";
begin
  process (clk, rst_n)
  begin
    if rst_n = '0' then
      state <= IDLE;
      cnt   <= (others => '0');
      done  <= '0';
    elsif rising_edge(clk) then
      done <= '0';
      case state is
        when IDLE =>
          if start = '1' then
            state <= LOAD;
          end if;
        when LOAD =>
          cnt   <= to_unsigned(9, cnt'length);
          state <= state_t'succ(state);
        when RUN =>
          if cnt = 0 then
            state <= FINISH;
          else
            cnt <= cnt - 1;
          end if;
        when FINISH =>
          done  <= '1';
          state <= state_t'low;
      end case;
    end if;
  end process;
  state_dbg <= std_logic_vector(to_unsigned(state_t'pos(state), 2));
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity fsm_two is
  port (
    clk, rst : in  std_logic;
    req      : in  std_logic;
    ack      : out std_logic;
    busy     : out std_logic
  );
end entity;

architecture rtl of fsm_two is
  type state_t is (S_IDLE, S_WAIT, S_ACK);
  signal cur, nxt : state_t;
begin
  seq : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        cur <= S_IDLE;
      else
        cur <= nxt;
      end if;
    end if;
  end process seq;

  comb : process (cur, req)
  begin
    nxt  <= cur;
    ack  <= '0';
    busy <= '1';
    case cur is
      when S_IDLE =>
        busy <= '0';
        if req = '1' then
          nxt <= S_WAIT;
        end if;
      when S_WAIT =>
        nxt <= S_ACK;
      when S_ACK =>
        ack <= '1';
        if req = '0' then
          nxt <= S_IDLE;
        end if;
    end case;
  end process comb;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fsm_three is
  generic (TIMEOUT : positive := 100);
  port (
    clk, rst : in  std_logic;
    rx_valid : in  std_logic;
    rx_data  : in  std_logic_vector(7 downto 0);
    pkt_ok   : out std_logic;
    pkt_err  : out std_logic
  );
end entity;

architecture rtl of fsm_three is
  type state_t is (ST_SYNC, ST_LEN, ST_BODY, ST_CHK, ST_ERR);
  signal state, next_state : state_t;
  signal len, len_next     : unsigned(7 downto 0);
  signal sum, sum_next     : unsigned(7 downto 0);
  signal tmo               : natural range 0 to TIMEOUT;
  constant SYNC_BYTE       : std_logic_vector(7 downto 0) := x"7E";
begin
  -- state register
  regs : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= ST_SYNC;
        len   <= (others => '0');
        sum   <= (others => '0');
        tmo   <= 0;
      else
        state <= next_state;
        len   <= len_next;
        sum   <= sum_next;
        if rx_valid = '1' or state = ST_SYNC then
          tmo <= 0;
        elsif tmo /= TIMEOUT then
          tmo <= tmo + 1;
        end if;
      end if;
    end if;
  end process;

  -- next state logic
  nsl : process (state, rx_valid, rx_data, len, sum, tmo)
  begin
    next_state <= state;
    len_next   <= len;
    sum_next   <= sum;
    if tmo = TIMEOUT and state /= ST_SYNC then
      next_state <= ST_ERR;
    elsif rx_valid = '1' then
      case state is
        when ST_SYNC =>
          if rx_data = SYNC_BYTE then
            next_state <= ST_LEN;
            sum_next   <= (others => '0');
          end if;
        when ST_LEN =>
          len_next   <= unsigned(rx_data);
          next_state <= ST_BODY when unsigned(rx_data) /= 0 else ST_CHK;
        when ST_BODY =>
          sum_next <= sum + unsigned(rx_data);
          len_next <= len - 1;
          if len = 1 then
            next_state <= ST_CHK;
          end if;
        when ST_CHK | ST_ERR =>
          next_state <= ST_SYNC;
      end case;
    end if;
  end process;

  -- output logic
  outl : process (state, rx_valid, rx_data, sum)
  begin
    pkt_ok  <= '0';
    pkt_err <= '0';
    case state is
      when ST_CHK =>
        if rx_valid = '1' then
          if std_logic_vector(sum) = rx_data then
            pkt_ok <= '1';
          else
            pkt_err <= '1';
          end if;
        end if;
      when ST_ERR => pkt_err <= '1';
      when others => null;
    end case;
  end process;

  -- synthesis translate_off
  mon : process (state)
  begin
    report "state -> " & state_t'image(state) severity note;
    assert state_t'pos(state) <= state_t'pos(ST_ERR);
    assert state_t'val(0) = ST_SYNC;
    assert state_t'leftof(ST_LEN) = ST_SYNC and state_t'rightof(ST_LEN) = ST_BODY;
    assert state_t'value("st_body") = ST_BODY;
  end process;
  -- synthesis translate_on
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity onehot_fsm is
  port (
    clk, rst : in  std_logic;
    go       : in  std_logic;
    phase    : out std_logic_vector(3 downto 0)
  );
end entity;

architecture rtl of onehot_fsm is
  constant P0 : natural := 0;
  constant P1 : natural := 1;
  constant P2 : natural := 2;
  constant P3 : natural := 3;
  signal st : std_logic_vector(3 downto 0) := (P0 => '1', others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        st <= (P0 => '1', others => '0');
      else
        st <= (others => '0');
        if st(P0) = '1' then
          if go = '1' then st(P1) <= '1'; else st(P0) <= '1'; end if;
        end if;
        if st(P1) = '1' then st(P2) <= '1'; end if;
        if st(P2) = '1' then st(P3) <= '1'; end if;
        if st(P3) = '1' then st(P0) <= '1'; end if;
      end if;
    end if;
  end process;
  phase <= st;
end architecture;
