-- Random transactions from a protected generator with math_real UNIFORM seeds and weighted kinds,
-- coverage bins indexed by an enumeration, a history of messages in an access-typed list, and a
-- request/acknowledge handshake checked with 'DELAYED and 'LAST_EVENT.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package txn_pkg is
  type kind_t is (READ, WRITE, IDLE, BURST);
  type txn_t is record
    kind : kind_t;
    addr : natural;
    len : positive;
    id : natural;
  end record;
  type txn_ptr is access txn_t;
  type weights_t is array (kind_t) of natural;
  type bins_t is array (kind_t) of natural;

  type txn_gen_t is protected
    procedure init(seed1, seed2 : positive; w : weights_t);
    impure function next_txn return txn_t;
    impure function describe(t : txn_t) return string;
    impure function generated return natural;
  end protected;

  type coverage_t is protected
    procedure sample(t : txn_t);
    impure function hits(k : kind_t) return natural;
    impure function len_bin(i : natural) return natural;
    impure function covered return boolean;
    impure function report_text return string;
  end protected;

  type history_t is protected
    procedure add(msg : string);
    impure function get(i : positive) return string;
    impure function length return natural;
    impure function last return txn_t;
    procedure remember(t : txn_t);
  end protected;
end package;

package body txn_pkg is
  type txn_gen_t is protected body
    variable s1 : positive := 1;
    variable s2 : positive := 2;
    variable weights : weights_t := (others => 1);
    variable count : natural := 0;

    impure function rand_range(lo, hi : integer) return integer is
      variable r : real;
    begin
      uniform(s1, s2, r);
      return lo + integer(trunc(r * real(hi - lo + 1)));
    end function;

    procedure init(seed1, seed2 : positive; w : weights_t) is
    begin
      s1 := seed1;
      s2 := seed2;
      weights := w;
    end procedure;

    impure function pick_kind return kind_t is
      variable total : natural := 0;
      variable x : integer;
    begin
      for k in kind_t loop
        total := total + weights(k);
      end loop;
      x := rand_range(0, total - 1);
      for k in kind_t loop
        if x < weights(k) then
          return k;
        end if;
        x := x - weights(k);
      end loop;
      return kind_t'high;
    end function;

    impure function next_txn return txn_t is
      variable t : txn_t;
    begin
      t.kind := pick_kind;
      t.addr := rand_range(0, 255) * 4;
      if t.kind = BURST then
        t.len := rand_range(2, 16);
      else
        t.len := 1;
      end if;
      t.id := count;
      count := count + 1;
      return t;
    end function;

    impure function describe(t : txn_t) return string is
    begin
      return "#" & integer'image(t.id) & " " & kind_t'image(t.kind) & " @" & to_hstring(to_unsigned(t.addr, 12))
        & " len " & integer'image(t.len);
    end function;

    impure function generated return natural is
    begin
      return count;
    end function;
  end protected body;

  type coverage_t is protected body
    variable kind_bins : bins_t := (others => 0);
    type len_bins_t is array (0 to 3) of natural;
    variable len_bins : len_bins_t := (others => 0);

    procedure sample(t : txn_t) is
    begin
      kind_bins(t.kind) := kind_bins(t.kind) + 1;
      case t.len is
        when 1 => len_bins(0) := len_bins(0) + 1;
        when 2 to 4 => len_bins(1) := len_bins(1) + 1;
        when 5 to 8 => len_bins(2) := len_bins(2) + 1;
        when others => len_bins(3) := len_bins(3) + 1;
      end case;
    end procedure;

    impure function hits(k : kind_t) return natural is
    begin
      return kind_bins(k);
    end function;

    impure function len_bin(i : natural) return natural is
    begin
      return len_bins(i);
    end function;

    impure function covered return boolean is
    begin
      for k in kind_bins'range loop
        if kind_bins(k) = 0 then
          return false;
        end if;
      end loop;
      return true;
    end function;

    impure function report_text return string is
      variable l : std.textio.line;
    begin
      for k in kind_t loop
        std.textio.write(l, kind_t'image(k) & "=" & integer'image(kind_bins(k)) & " ");
      end loop;
      for i in len_bins'range loop
        std.textio.write(l, "L" & integer'image(i) & "=" & integer'image(len_bins(i)) & " ");
      end loop;
      return l.all(1 to l'length - 1);
    end function;
  end protected body;

  type history_t is protected body
    type entry_t;
    type entry_ptr is access entry_t;
    type str_ptr is access string;
    type entry_t is record
      text : str_ptr;
      next_e : entry_ptr;
    end record;
    variable first, last_e : entry_ptr;
    variable n : natural := 0;
    variable last_txn : txn_ptr := new txn_t'(IDLE, 0, 1, 0);

    procedure add(msg : string) is
      variable e : entry_ptr := new entry_t'(text => new string'(msg), next_e => null);
    begin
      if first = null then
        first := e;
      else
        last_e.next_e := e;
      end if;
      last_e := e;
      n := n + 1;
    end procedure;

    impure function get(i : positive) return string is
      variable e : entry_ptr := first;
    begin
      for k in 2 to i loop
        e := e.next_e;
      end loop;
      return e.text.all;
    end function;

    impure function length return natural is
    begin
      return n;
    end function;

    impure function last return txn_t is
    begin
      return last_txn.all;
    end function;

    procedure remember(t : txn_t) is
    begin
      last_txn.all := t;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.txn_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable gen : txn_gen_t;
  shared variable cov : coverage_t;
  shared variable hist : history_t;
  signal req : std_logic := '0';
  signal ack : std_logic := '0';
  signal kind_s : kind_t := IDLE;
begin
  responder : process
  begin
    wait until req = '1';
    wait for 3 ns;
    ack <= '1';
    wait until req = '0';
    ack <= '0';
  end process;

  handshake_check : process (ack)
  begin
    if ack = '1' then
      assert req'delayed(1 ns) = '1' report "ack without req" severity error;
      assert req'last_event >= 3 ns report "ack too fast" severity error;
    end if;
  end process;

  main : process
    variable t : txn_t;
    variable n_timeouts : natural := 0;
    variable first_few : natural := 0;
  begin
    gen.init(17, 99, (READ => 4, WRITE => 3, IDLE => 1, BURST => 2));
    for i in 1 to 60 loop
      t := gen.next_txn;
      cov.sample(t);
      hist.remember(t);
      kind_s <= t.kind;
      if first_few < 5 then
        hist.add(gen.describe(t));
        first_few := first_few + 1;
      end if;
      if t.kind /= IDLE then
        req <= '1';
        wait until ack = '1' for 10 ns;
        if ack /= '1' then
          n_timeouts := n_timeouts + 1;
        end if;
        req <= '0';
        wait until ack = '0';
      else
        wait for 5 ns;
      end if;
    end loop;
    for i in 1 to hist.length loop
      report "history " & integer'image(i) & ": " & hist.get(i);
    end loop;
    report "last " & gen.describe(hist.last);
    report "coverage " & cov.report_text;
    report "covered " & boolean'image(cov.covered) & " generated " & integer'image(gen.generated)
      & " timeouts " & integer'image(n_timeouts) & " at " & to_string(now, ns);
    report "kind_s last changed " & time'image(kind_s'last_event) & " ago, stable 10 ns: " & boolean'image(kind_s'stable(10 ns));
    std.env.finish;
  end process;
end architecture;
