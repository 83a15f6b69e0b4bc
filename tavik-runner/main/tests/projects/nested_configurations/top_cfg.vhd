library parts;

configuration top_mixed of top is
  for sim
    for m : mid
      use configuration work.mid_mul;
    end for;
    for last : stage
      use entity parts.leaf(add) generic map (NAME => "tail", GAIN => 100);
    end for;
  end for;
end configuration top_mixed;

library parts;

configuration top_inline of top is
  for sim
    for m : mid
      use entity work.mid(struct);
      for struct
        for s1 : stage
          use entity parts.leaf(add);
        end for;
        for others : stage
          use entity parts.leaf(mul) generic map (GAIN => 10);
        end for;
      end for;
    end for;
    for all : stage
      use entity parts.leaf(mul);
    end for;
  end for;
end configuration top_inline;
