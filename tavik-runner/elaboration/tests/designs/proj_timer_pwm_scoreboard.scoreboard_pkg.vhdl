library ieee;
use ieee.std_logic_1164.all;

package scoreboard_pkg is
  constant MAX_CHANNELS : positive := 8;

  type pwm_obs_t is record
    period : time;
    high   : time;
  end record;

  -- Expected waveforms per channel, in order: each entry stands for a number of periods. Observations
  -- are checked against the entry at the head of their channel; a channel can be told to let a few go
  -- by unchecked while its output settles.
  type pwm_scoreboard_t is protected
    procedure expect(ch : natural; period, high : time; count : positive);
    procedure settle(ch : natural; count : natural);
    procedure observe(ch : natural; obs : pwm_obs_t; at : time);
    impure function pending(ch : natural) return natural;
    impure function matched return natural;
    impure function mismatched return natural;
    impure function skipped return natural;
    impure function unexpected return natural;
    impure function summary return string;
  end protected;

  shared variable sb : pwm_scoreboard_t;

  function image(o : pwm_obs_t) return string;
end package;

package body scoreboard_pkg is
  function image(o : pwm_obs_t) return string is
  begin
    return "period " & time'image(o.period) & " high " & time'image(o.high);
  end function;

  type pwm_scoreboard_t is protected body
    type entry_t;
    type entry_ptr is access entry_t;
    type entry_t is record
      obs   : pwm_obs_t;
      left  : positive;
      next_entry : entry_ptr;
    end record;
    type ptr_array_t is array (0 to MAX_CHANNELS - 1) of entry_ptr;
    type count_array_t is array (0 to MAX_CHANNELS - 1) of natural;

    variable heads, tails : ptr_array_t;
    variable settling     : count_array_t := (others => 0);
    variable n_matched, n_mismatched, n_skipped, n_unexpected : natural := 0;

    procedure expect(ch : natural; period, high : time; count : positive) is
      variable e : entry_ptr := new entry_t'(obs => (period, high), left => count, next_entry => null);
    begin
      if heads(ch) = null then
        heads(ch) := e;
      else
        tails(ch).next_entry := e;
      end if;
      tails(ch) := e;
    end procedure;

    procedure settle(ch : natural; count : natural) is
    begin
      settling(ch) := count;
    end procedure;

    procedure observe(ch : natural; obs : pwm_obs_t; at : time) is
      variable head : entry_ptr := heads(ch);
    begin
      if settling(ch) > 0 then
        settling(ch) := settling(ch) - 1;
        n_skipped := n_skipped + 1;
      elsif head = null then
        n_unexpected := n_unexpected + 1;
        report "channel " & integer'image(ch) & " at " & time'image(at) & ": unexpected " & image(obs)
          severity error;
      else
        if obs = head.obs then
          n_matched := n_matched + 1;
        else
          n_mismatched := n_mismatched + 1;
          report "channel " & integer'image(ch) & " at " & time'image(at) & ": " & image(obs) & ", expected "
            & image(head.obs) severity error;
        end if;
        if head.left = 1 then
          heads(ch) := head.next_entry;
          deallocate(head);
        else
          head.left := head.left - 1;
        end if;
      end if;
    end procedure;

    impure function pending(ch : natural) return natural is
      variable p : entry_ptr := heads(ch);
      variable n : natural := 0;
    begin
      while p /= null loop
        n := n + p.left;
        p := p.next_entry;
      end loop;
      return n;
    end function;

    impure function matched return natural is
    begin
      return n_matched;
    end function;

    impure function mismatched return natural is
    begin
      return n_mismatched;
    end function;

    impure function skipped return natural is
    begin
      return n_skipped;
    end function;

    impure function unexpected return natural is
    begin
      return n_unexpected;
    end function;

    impure function summary return string is
    begin
      return integer'image(n_matched) & " matched, " & integer'image(n_mismatched) & " mismatched, "
        & integer'image(n_skipped) & " skipped, " & integer'image(n_unexpected) & " unexpected";
    end function;
  end protected body;
end package body;
