-- Scalar attributes on descending and ascending subtypes of integer,
-- enumeration and physical types, 'image/'value round trips across
-- them, and finally a 'value of text that is not a literal of the type,
-- which ends the run with an error.
entity tb is
end entity;

architecture bench of tb is
  type opcode_t is (nop, load, store, 'j', halt);
  subtype mem_op is opcode_t range load to store;
  subtype down_byte is integer range 7 downto 0;
  type weight is range 0 to 1_000_000_000
    units
      mg;
      g = 1000 mg;
      kg = 1000 g;
    end units;
  subtype small_weight is weight range 0 mg to 5 kg;
  type freq is range 0 to 2_000_000_000
    units
      hz;
      khz = 1000 hz;
      mhz = 1000 khz;
    end units;
begin
  process
    variable n : natural := 0;
    variable w : weight;
    variable op : opcode_t;
    procedure check(cond : boolean; what : string) is
    begin
      if not cond then
        n := n + 1;
        report "failed: " & what severity error;
      end if;
    end procedure;
  begin
    check(down_byte'left = 7 and down_byte'right = 0 and not down_byte'ascending, "down_byte bounds");
    check(down_byte'leftof(3) = 4 and down_byte'rightof(3) = 2, "leftof/rightof descending");
    check(down_byte'succ(3) = 4 and down_byte'pred(3) = 2, "succ/pred ignore direction");
    check(down_byte'low = 0 and down_byte'high = 7, "low/high");
    check(mem_op'left = load and mem_op'succ(load) = store and mem_op'pos(store) = 2, "mem_op");
    check(opcode_t'val(3) = 'j' and opcode_t'image('j') = "'j'", "character literal in enum");
    check(opcode_t'value(" HALT ") = halt and opcode_t'value("'j'") = 'j', "enum value forms");
    check(mem_op'image(store) = "store" and mem_op'value("load") = load, "subtype image/value");
    check(weight'image(2 kg) = "2000000 mg" and weight'value("3 g") = 3000 mg, "physical image/value");
    check(small_weight'high = 5 kg and weight'pos(1 g) = 1000 and weight'val(2500) = 2500 mg, "physical pos/val");
    check(freq'image(freq'value("2 MHZ")) = "2000000 hz", "units are case-insensitive");
    check(freq'value(freq'image(123 khz)) = 123000 hz, "freq round trip");
    check(integer'image(down_byte'value("6")) = "6", "integer subtype value");
    check(character'image(character'val(0)) = "nul" or character'image(character'val(0)) = "NUL",
          "control character image");
    check(character'value("'A'") = 'A' and character'pos('A') = 65, "character value");
    check(boolean'value("TRUE") and not boolean'value(" false"), "boolean value");
    check(severity_level'value("Error") = error, "severity_level value");
    check(time'value("1 hr") = 3600 sec and time'image(1 min) = "60000000000000000 fs", "long time units");
    w := 1 kg;
    for i in 1 to 3 loop
      w := w / 2 + 10 g;
    end loop;
    report "weight after halving " & weight'image(w) & ", in g " & integer'image(w / 1 g) &
      ", ratio " & integer'image(1 kg / w);
    report "checks failed: " & integer'image(n);
    op := opcode_t'value("jump");
    report "not reached " & opcode_t'image(op) severity failure;
    wait;
  end process;
end architecture;
