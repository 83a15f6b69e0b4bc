-- Serial transmitter with a stimulus file, a generic scoreboard and a checker
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ser_tx is
  generic (BITS : positive := 8; PARITY_ODD : boolean := false);
  port (
    clk   : in std_logic;
    start : in std_logic;
    data  : in std_logic_vector(BITS - 1 downto 0);
    busy  : out std_logic;
    tx    : out std_logic
  );
end entity;

architecture rtl of ser_tx is
  type state_t is (idle, start_bit, data_bits, parity_bit, stop_bit);
  signal state : state_t := idle;
  signal sh : std_logic_vector(BITS - 1 downto 0);
  signal n : natural range 0 to BITS - 1 := 0;
  signal par : std_logic;
  function odd_bit return std_logic is
  begin
    if PARITY_ODD then return '1'; else return '0'; end if;
  end function;
begin
  busy <= '0' when state = idle else '1';
  process (clk)
  begin
    if rising_edge(clk) then
      case state is
        when idle =>
          tx <= '1';
          if start then
            sh <= data;
            par <= (xor data) xor odd_bit;
            state <= start_bit;
          end if;
        when start_bit =>
          tx <= '0';
          n <= 0;
          state <= data_bits;
        when data_bits =>
          tx <= sh(0);
          sh <= '0' & sh(BITS - 1 downto 1);
          if n = BITS - 1 then
            state <= parity_bit;
          else
            n <= n + 1;
          end if;
        when parity_bit =>
          tx <= par;
          state <= stop_bit;
        when stop_bit =>
          tx <= '1';
          state <= idle;
      end case;
    end if;
  end process;
end architecture;

package sb_generic is
  generic (type item_t; function same(a, b : item_t) return boolean; function image(a : item_t) return string);
  type sb_t is protected
    procedure add(x : item_t);
    procedure check(x : item_t);
    impure function summary return string;
    impure function failures return natural;
  end protected;
end package;
package body sb_generic is
  type sb_t is protected body
    type node_t;
    type node_p is access node_t;
    type node_t is record
      v : item_t;
      nx : node_p;
    end record;
    variable head, tail : node_p;
    variable added, checked, bad : natural := 0;
    procedure add(x : item_t) is
      variable p : node_p := new node_t'(v => x, nx => null);
    begin
      if tail = null then head := p; else tail.nx := p; end if;
      tail := p;
      added := added + 1;
    end procedure;
    procedure check(x : item_t) is
      variable p : node_p := head;
    begin
      checked := checked + 1;
      if p = null then
        bad := bad + 1;
        report "extra item " & image(x) severity error;
        return;
      end if;
      if not same(p.v, x) then
        bad := bad + 1;
        report "expected " & image(p.v) & " got " & image(x) severity error;
      end if;
      head := p.nx;
      if head = null then tail := null; end if;
      deallocate(p);
    end procedure;
    impure function summary return string is
    begin
      return "added=" & integer'image(added) & " checked=" & integer'image(checked) & " bad=" & integer'image(bad) & " empty=" & boolean'image(head = null);
    end function;
    impure function failures return natural is begin return bad; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
entity tb is end;
architecture bench of tb is
  constant BITS : positive := 6;
  subtype word_t is std_logic_vector(BITS - 1 downto 0);
  type frame_t is record
    data : word_t;
    par  : std_logic;
  end record;
  function same_frame(a, b : frame_t) return boolean is
  begin
    return (a.data ?= b.data) = '1' and a.par = b.par;
  end function;
  function frame_image(a : frame_t) return string is
  begin
    return to_string(a.data) & "/" & std_logic'image(a.par);
  end function;
  package frame_sb is new work.sb_generic generic map (item_t => frame_t, same => same_frame, image => frame_image);
  shared variable sb : frame_sb.sb_t;
  type stim_file_t is file of integer;
  signal clk : std_logic := '0';
  signal start, busy, tx : std_logic := '0';
  signal data : word_t := (others => '0');
  signal stop_clk : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clk;
  dut : entity work.ser_tx generic map (BITS => BITS, PARITY_ODD => true)
    port map (clk => clk, start => start, data => data, busy => busy, tx => tx);

  make_stimulus : process
    file f : stim_file_t;
    variable st : file_open_status;
  begin
    file_open(st, f, "stim.bin", write_mode);
    assert st = open_ok report "cannot write stimulus" severity failure;
    for i in 0 to 9 loop
      write(f, (i * 37 + 5) mod 64);
    end loop;
    file_close(f);
    wait;
  end process;

  driver : process
    file f : stim_file_t;
    variable v : integer;
    variable w : word_t;
  begin
    wait for 1 ns;
    file_open(f, "stim.bin", read_mode);
    while not endfile(f) loop
      read(f, v);
      w := std_logic_vector(to_unsigned(v, BITS));
      wait until rising_edge(clk) and busy = '0';
      data <= w;
      start <= '1';
      sb.add((data => w, par => not (xor w)));
      wait until rising_edge(clk);
      start <= '0';
    end loop;
    file_close(f);
    wait until rising_edge(clk) and busy = '0';
    wait for 30 ns;
    report sb.summary;
    stop_clk <= true;
    if sb.failures = 0 then
      report "PASS";
      finish;
    else
      stop(2);
    end if;
  end process;

  receiver : process
    variable fr : frame_t;
    variable frames : natural := 0;
  begin
    wait until falling_edge(clk) and tx = '0';
    for i in 0 to BITS - 1 loop
      wait until falling_edge(clk);
      fr.data(i) := tx;
    end loop;
    wait until falling_edge(clk);
    fr.par := tx;
    wait until falling_edge(clk);
    case? tx is
      when '1' => null;
      when others => report "framing error" severity error;
    end case?;
    sb.check(fr);
    frames := frames + 1;
    if frames mod 4 = 0 then
      report "received " & integer'image(frames) & " frames, last " & frame_image(fr);
    end if;
  end process;
end architecture;
