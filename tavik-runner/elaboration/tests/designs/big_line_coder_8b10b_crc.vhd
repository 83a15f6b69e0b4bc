-- A serial line coder: a framer adds start and end characters and a CRC-32 to each frame and
-- scrambles its bytes with a PRBS-16 restarted at each frame, an 8b/10b encoder keeps the running
-- disparity, a serializer sends the symbols over a delayed one-bit link at ten times the byte clock,
-- and the receiver aligns on K28.5 commas, decodes through a table built from the encoder at
-- elaboration, checks the disparity, descrambles and checks the CRC. FRAMES sets the length of the run.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package line_pkg is
  subtype byte_t is std_logic_vector(7 downto 0);
  subtype symbol_t is std_logic_vector(0 to 9);  -- abcdei fghj, a sent first
  constant K28_5 : byte_t := "10111100";
  constant K27_7 : byte_t := "11111011";
  constant K29_7 : byte_t := "11111101";

  function encode(b : byte_t; k : boolean; rd_plus : boolean) return symbol_t;
  function ones(v : std_logic_vector) return natural;

  -- The decoding of each 10-bit symbol: whether it is a code, a control character and its byte.
  type decoded_t is record
    valid, k : boolean;
    b        : byte_t;
  end record;
  type decode_table_t is array (0 to 1023) of decoded_t;
  function decode_table return decode_table_t;

  function crc32(crc : std_logic_vector(31 downto 0); b : byte_t) return std_logic_vector;
  function prbs_step(state : std_logic_vector(15 downto 0)) return std_logic_vector;
  function frame_length(f : natural) return positive;
  function frame_byte(f, i : natural) return byte_t;
end package line_pkg;

package body line_pkg is
  type six_t is array (0 to 31) of std_logic_vector(0 to 5);
  type four_t is array (0 to 7) of std_logic_vector(0 to 3);
  -- The codes for a negative running disparity.
  constant SIX : six_t := (
    "100111", "011101", "101101", "110001", "110101", "101001", "011001", "111000",
    "111001", "100101", "010101", "110100", "001101", "101100", "011100", "010111",
    "011011", "100011", "010011", "110010", "001011", "101010", "011010", "111010",
    "110011", "100110", "010110", "110110", "001110", "101110", "011110", "101011");
  constant FOUR : four_t := ("1011", "1001", "0101", "1100", "1101", "1010", "0110", "1110");

  function ones(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  -- The 3b/4b code of y after a 6b block that left the disparity at rd_plus.
  function four_of(y, x : natural; rd_plus, k : boolean) return std_logic_vector is
    variable f : std_logic_vector(0 to 3);
  begin
    if y = 7 then
      if k or (not rd_plus and (x = 17 or x = 18 or x = 20)) or (rd_plus and (x = 11 or x = 13 or x = 14)) then
        f := "0111";
      else
        f := "1110";
      end if;
    else
      f := FOUR(y);
    end if;
    if rd_plus and ones(f) /= 2 then
      f := not f;
    elsif rd_plus and y = 3 then
      f := "0011";
    end if;
    return f;
  end function;

  function encode(b : byte_t; k : boolean; rd_plus : boolean) return symbol_t is
    constant X : natural := to_integer(unsigned(b(4 downto 0)));
    constant Y : natural := to_integer(unsigned(b(7 downto 5)));
    variable s : std_logic_vector(0 to 5);
  begin
    if k then
      -- A control character for a positive disparity is the complement of the one for a negative.
      if X = 28 then
        s := "001111";
      else
        s := SIX(X);
      end if;
      if rd_plus then
        return not (s & four_of(Y, X, true, true));
      end if;
      return s & four_of(Y, X, true, true);
    end if;
    s := SIX(X);
    if rd_plus and ones(s) /= 3 then
      s := not s;
    elsif rd_plus and X = 7 then
      s := "000111";
    end if;
    if ones(s) /= 3 then
      return s & four_of(Y, X, not rd_plus, false);
    end if;
    return s & four_of(Y, X, rd_plus, false);
  end function;

  function decode_table return decode_table_t is
    variable t : decode_table_t := (others => (valid => false, k => false, b => (others => '0')));
    variable s : natural;

    procedure add(b : byte_t; k : boolean) is
    begin
      for rd in boolean loop
        s := to_integer(unsigned(encode(b, k, rd)));
        assert not t(s).valid or (t(s).k = k and t(s).b = b)
          report "two values share symbol " & to_string(encode(b, k, rd)) severity failure;
        t(s) := (valid => true, k => k, b => b);
      end loop;
    end procedure;
  begin
    for i in 0 to 255 loop
      add(std_logic_vector(to_unsigned(i, 8)), false);
    end loop;
    add(K28_5, true);
    add(K27_7, true);
    add(K29_7, true);
    return t;
  end function;

  function crc32(crc : std_logic_vector(31 downto 0); b : byte_t) return std_logic_vector is
    variable c : std_logic_vector(31 downto 0) := crc xor (x"000000" & b);
  begin
    for i in 0 to 7 loop
      if c(0) = '1' then
        c := ('0' & c(31 downto 1)) xor x"EDB88320";
      else
        c := '0' & c(31 downto 1);
      end if;
    end loop;
    return c;
  end function;

  -- x^16 + x^5 + x^4 + x^3 + 1, eight steps.
  function prbs_step(state : std_logic_vector(15 downto 0)) return std_logic_vector is
    variable s : std_logic_vector(15 downto 0) := state;
  begin
    for i in 0 to 7 loop
      s := s(14 downto 0) & (s(15) xor s(4) xor s(3) xor s(2));
    end loop;
    return s;
  end function;

  function frame_length(f : natural) return positive is
  begin
    return 4 + (f * 37 + 11) mod 41;
  end function;

  function frame_byte(f, i : natural) return byte_t is
  begin
    return std_logic_vector(to_unsigned(((f mod 251) * 97 + i * 29 + (i * i) mod 7) mod 256, 8));
  end function;
end package body line_pkg;

library ieee;
use ieee.std_logic_1164.all;
use work.line_pkg.all;

entity framer is
  port (
    clk, rst : in std_logic;
    in_valid : in std_logic;
    in_ready : out std_logic;
    in_data  : in byte_t;
    in_last  : in std_logic;
    out_k    : out boolean := true;
    out_data : out byte_t := K28_5);
end entity framer;

architecture rtl of framer is
  type state_t is (s_idle, s_data, s_crc, s_end);
  signal state : state_t := s_idle;
  signal crc   : std_logic_vector(31 downto 0);
  signal prbs  : std_logic_vector(15 downto 0);
  signal idles : natural range 0 to 3 := 0;
  signal index : natural range 0 to 3 := 0;
begin
  in_ready <= '1' when state = s_data else '0';

  process (clk) is
    variable c : std_logic_vector(31 downto 0);
  begin
    if rising_edge(clk) then
      out_k <= true;
      out_data <= K28_5;
      if rst = '1' then
        state <= s_idle;
        idles <= 0;
      else
        case state is
          when s_idle =>
            if in_valid = '1' and idles >= 2 then
              out_data <= K27_7;
              crc <= (others => '1');
              prbs <= x"FFFF";
              state <= s_data;
            elsif idles < 3 then
              idles <= idles + 1;
            end if;
          when s_data =>
            assert in_valid = '1' report "gap inside a frame" severity failure;
            out_k <= false;
            out_data <= in_data xor prbs(15 downto 8);
            prbs <= prbs_step(prbs);
            crc <= crc32(crc, in_data);
            if in_last = '1' then
              index <= 0;
              state <= s_crc;
            end if;
          when s_crc =>
            c := not crc;
            out_k <= false;
            out_data <= c(8 * index + 7 downto 8 * index) xor prbs(15 downto 8);
            prbs <= prbs_step(prbs);
            if index = 3 then
              state <= s_end;
            else
              index <= index + 1;
            end if;
          when s_end =>
            out_data <= K29_7;
            idles <= 0;
            state <= s_idle;
        end case;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.line_pkg.all;

entity encoder_8b10b is
  port (clk : in std_logic; k : in boolean; d : in byte_t; symbol : out symbol_t);
end entity encoder_8b10b;

architecture rtl of encoder_8b10b is
  signal rd_plus : boolean := false;
begin
  process (clk) is
    variable s : symbol_t;
  begin
    if rising_edge(clk) then
      s := encode(d, k, rd_plus);
      symbol <= s;
      if ones(s) /= 5 then
        rd_plus <= not rd_plus;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.line_pkg.all;

entity serializer is
  port (bit_clk : in std_logic; phase : in natural range 0 to 9; symbol : in symbol_t; sout : out std_logic);
end entity serializer;

architecture rtl of serializer is
  signal shreg : symbol_t := (others => '0');
begin
  sout <= shreg(0);
  process (bit_clk) is
  begin
    if rising_edge(bit_clk) then
      if phase = 5 then
        shreg <= symbol;
      else
        shreg <= shreg(1 to 9) & '0';
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.line_pkg.all;

entity deserializer is
  port (
    bit_clk : in std_logic;
    sin     : in std_logic;
    strobe  : out std_logic;
    symbol  : out symbol_t;
    aligned : out boolean;
    realigns : out natural);
end entity deserializer;

architecture rtl of deserializer is
  constant COMMA_MINUS : symbol_t := encode(K28_5, true, false);
  constant COMMA_PLUS  : symbol_t := encode(K28_5, true, true);
  signal window        : symbol_t := (others => '0');
  signal count         : natural range 0 to 9 := 0;
  signal locked        : boolean := false;
  signal moves         : natural := 0;
begin
  aligned <= locked;
  realigns <= moves;
  process (bit_clk) is
    variable w : symbol_t;
  begin
    if rising_edge(bit_clk) then
      w := window(1 to 9) & sin;
      window <= w;
      strobe <= '0';
      if w = COMMA_MINUS or w = COMMA_PLUS then
        if not locked or count /= 9 then
          moves <= moves + 1;
        end if;
        locked <= true;
        count <= 0;
        strobe <= '1';
        symbol <= w;
      elsif count = 9 then
        count <= 0;
        strobe <= '1' when locked else '0';
        symbol <= w;
      else
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.line_pkg.all;

entity decoder_8b10b is
  port (
    clk          : in std_logic;
    strobe_in    : in std_logic;
    symbol       : in symbol_t;
    strobe       : out std_logic;
    k            : out boolean;
    d            : out byte_t;
    code_errors  : out natural;
    disp_errors  : out natural);
end entity decoder_8b10b;

architecture rtl of decoder_8b10b is
  constant TABLE  : decode_table_t := decode_table;
  signal rd_plus  : boolean := false;
  signal started  : boolean := false;
  signal bad_code : natural := 0;
  signal bad_disp : natural := 0;
begin
  code_errors <= bad_code;
  disp_errors <= bad_disp;
  process (clk) is
    variable e : decoded_t;
    variable n : natural;
  begin
    if rising_edge(clk) then
      strobe <= strobe_in;
      if strobe_in = '1' then
        e := TABLE(to_integer(unsigned(symbol)));
        n := ones(symbol);
        if not e.valid then
          bad_code <= bad_code + 1;
        end if;
        -- The first symbol sets the disparity; later ones must follow it.
        if started and ((n = 6 and rd_plus) or (n = 4 and not rd_plus)) then
          bad_disp <= bad_disp + 1;
        end if;
        if n = 6 then
          rd_plus <= true;
        elsif n = 4 then
          rd_plus <= false;
        end if;
        started <= true;
        k <= e.k;
        d <= e.b;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.line_pkg.all;

entity deframer is
  port (
    clk        : in std_logic;
    strobe     : in std_logic;
    k          : in boolean;
    d          : in byte_t;
    rx_valid   : out std_logic;
    rx_data    : out byte_t;
    frame_end  : out std_logic;
    frame_ok   : out boolean);
end entity deframer;

architecture rtl of deframer is
  type tail_t is array (0 to 3) of byte_t;
  signal in_frame : boolean := false;
  signal tail     : tail_t;
  signal filled   : natural range 0 to 4 := 0;
  signal crc      : std_logic_vector(31 downto 0);
  signal prbs     : std_logic_vector(15 downto 0);
begin
  process (clk) is
    variable b : byte_t;
    variable c : std_logic_vector(31 downto 0);
  begin
    if rising_edge(clk) then
      rx_valid <= '0';
      frame_end <= '0';
      if strobe = '1' then
        if k and d = K27_7 then
          in_frame <= true;
          filled <= 0;
          crc <= (others => '1');
          prbs <= x"FFFF";
        elsif k and d = K29_7 and in_frame then
          in_frame <= false;
          c := not crc;
          frame_end <= '1';
          frame_ok <= filled = 4 and tail(0) = c(7 downto 0) and tail(1) = c(15 downto 8)
                      and tail(2) = c(23 downto 16) and tail(3) = c(31 downto 24);
        elsif k then
          if in_frame then
            frame_end <= '1';
            frame_ok <= false;
          end if;
          in_frame <= false;
        elsif in_frame then
          b := d xor prbs(15 downto 8);
          prbs <= prbs_step(prbs);
          tail <= tail(1 to 3) & b;
          if filled = 4 then
            rx_valid <= '1';
            rx_data <= tail(0);
            crc <= crc32(crc, tail(0));
          else
            filled <= filled + 1;
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.line_pkg.all;

entity tb is
  generic (FRAMES : positive := 10; LINK_DELAY : natural := 3);
end entity tb;

architecture sim of tb is
  signal bit_clk, byte_clk   : std_logic := '0';
  signal phase               : natural range 0 to 9 := 0;
  signal rst                 : std_logic := '1';
  signal in_valid, in_last   : std_logic := '0';
  signal in_ready            : std_logic;
  signal in_data             : byte_t := (others => '0');
  signal tx_k                : boolean;
  signal tx_data             : byte_t;
  signal tx_symbol           : symbol_t;
  signal sout, sin           : std_logic;
  signal link                : std_logic_vector(0 to LINK_DELAY) := (others => '0');
  signal rx_strobe           : std_logic;
  signal rx_symbol           : symbol_t;
  signal aligned             : boolean;
  signal realigns            : natural;
  signal dec_strobe          : std_logic;
  signal dec_k               : boolean;
  signal dec_data            : byte_t;
  signal code_errors         : natural;
  signal disp_errors         : natural;
  signal rx_valid, frame_end : std_logic;
  signal rx_data             : byte_t;
  signal frame_ok            : boolean;
  signal running             : boolean := true;
begin
  bit_clk <= not bit_clk after 1 ns when running;

  divider : process (bit_clk) is
  begin
    if rising_edge(bit_clk) then
      phase <= (phase + 1) mod 10;
      if phase = 4 then
        byte_clk <= '0';
      elsif phase = 9 then
        byte_clk <= '1';
      end if;
    end if;
  end process;

  tx : entity work.framer
    port map (clk => byte_clk, rst => rst, in_valid => in_valid, in_ready => in_ready, in_data => in_data,
              in_last => in_last, out_k => tx_k, out_data => tx_data);
  enc : entity work.encoder_8b10b port map (clk => byte_clk, k => tx_k, d => tx_data, symbol => tx_symbol);
  ser : entity work.serializer port map (bit_clk => bit_clk, phase => phase, symbol => tx_symbol, sout => sout);

  -- The link delays the bit stream by LINK_DELAY bits.
  link(0) <= sout;
  delay : process (bit_clk) is
  begin
    if rising_edge(bit_clk) then
      link(1 to LINK_DELAY) <= link(0 to LINK_DELAY - 1);
    end if;
  end process;
  sin <= link(LINK_DELAY);

  des : entity work.deserializer
    port map (bit_clk => bit_clk, sin => sin, strobe => rx_strobe, symbol => rx_symbol, aligned => aligned,
              realigns => realigns);
  dec : entity work.decoder_8b10b
    port map (clk => bit_clk, strobe_in => rx_strobe, symbol => rx_symbol, strobe => dec_strobe, k => dec_k,
              d => dec_data, code_errors => code_errors, disp_errors => disp_errors);
  rx : entity work.deframer
    port map (clk => bit_clk, strobe => dec_strobe, k => dec_k, d => dec_data, rx_valid => rx_valid,
              rx_data => rx_data, frame_end => frame_end, frame_ok => frame_ok);

  source : process is
  begin
    wait until rising_edge(byte_clk);
    wait until rising_edge(byte_clk);
    rst <= '0';
    for f in 0 to FRAMES - 1 loop
      for i in 0 to frame_length(f) - 1 loop
        in_valid <= '1';
        in_data <= frame_byte(f, i);
        in_last <= '1' when i = frame_length(f) - 1 else '0';
        wait until rising_edge(byte_clk) and in_ready = '1';
      end loop;
      in_valid <= '0';
      in_last <= '0';
      for gap in 1 to f mod 4 loop
        wait until rising_edge(byte_clk);
      end loop;
    end loop;
    wait;
  end process;

  check : process is
    variable i, bytes, wrong, bad_frames : natural := 0;
    variable sum                          : natural := 0;
  begin
    for f in 0 to FRAMES - 1 loop
      i := 0;
      loop
        wait until rising_edge(bit_clk) and (rx_valid = '1' or frame_end = '1');
        exit when frame_end = '1';
        if i >= frame_length(f) or rx_data /= frame_byte(f, i) then
          wrong := wrong + 1;
        end if;
        sum := (sum * 3 + ones(rx_data) + i) mod 1000003;
        i := i + 1;
        bytes := bytes + 1;
      end loop;
      if not frame_ok or i /= frame_length(f) then
        bad_frames := bad_frames + 1;
        report "frame " & integer'image(f) & " of " & integer'image(i) & " bytes, crc "
          & boolean'image(frame_ok) severity error;
      end if;
    end loop;
    assert wrong = 0 report integer'image(wrong) & " bytes wrong" severity error;
    assert code_errors = 0 and disp_errors = 0
      report integer'image(code_errors) & " code errors, " & integer'image(disp_errors) & " disparity errors"
      severity error;
    assert realigns = 1 report "aligned " & integer'image(realigns) & " times" severity error;
    report integer'image(FRAMES) & " frames, " & integer'image(bytes) & " bytes over the link: "
      & integer'image(bad_frames) & " bad, checksum " & integer'image(sum);
    running <= false;
    wait;
  end process;
end architecture sim;
